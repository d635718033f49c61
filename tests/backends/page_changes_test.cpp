/*
 * Checks that PageChanges compares each page with the one taken just before it and reports the
 * changed rows, both as flags and as a band. One object takes all the steps in turn, so each
 * expected result depends on the step before and the steps cannot be reordered alone.
 */
#include "backends/page_changes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace purnakka {
namespace {

Page WithRows(std::initializer_list<int> rows, std::uint8_t colour) {
  Page page{};
  for (int row : rows)
    std::fill_n(page.begin() + row * kScreenWidth, kScreenWidth, colour);
  return page;
}

std::vector<int> AllRows() {
  std::vector<int> rows;
  for (int r = 0; r < kScreenHeight; ++r)
    rows.push_back(r);
  return rows;
}

// One page after another through one PageChanges: the rows it calls changed are exactly those
// that differ from the page taken before, all of them the first time and after Forget.
TEST(PageChangesTest, TellsTheRowsThatDifferFromTheLastPageTaken) {
  struct Step {
    const char* what;
    Page page;
    bool forget;
    std::vector<int> changed;
  };
  Page lastPixel = WithRows({150}, 4);
  // Touches only the last pixel of row 199, so a comparison that stops short of the page's end
  // misses it.
  lastPixel.back() = 1;
  const std::vector<Step> steps = {
      {"the first page: all rows, though it is black", Page{}, false, AllRows()},
      {"the same page again", Page{}, false, {}},
      {"two rows painted", WithRows({7, 150}, 4), false, {7, 150}},
      {"the same page again", WithRows({7, 150}, 4), false, {}},
      {"a row back to black", WithRows({150}, 4), false, {7}},
      {"one pixel of the last row", lastPixel, false, {199}},
      {"after Forget, the same page: all rows", lastPixel, true, AllRows()},
      {"a colour changed in place", WithRows({150}, 9), false, {150, 199}},
  };
  PageChanges changes;
  for (const Step& step : steps) {
    if (step.forget) changes.Forget();
    bool changed[kScreenHeight];
    // The band runs from the first to the last changed row and may span unchanged ones: rows 7 and
    // 150 give 7 to 150.
    const PageChanges::Band band = changes.Take(step.page, changed);
    std::vector<int> rows;
    for (int r = 0; r < kScreenHeight; ++r)
      if (changed[r]) rows.push_back(r);
    EXPECT_EQ(rows, step.changed) << step.what;
    if (step.changed.empty()) {
      // With no change the band is reversed, so a loop from first to last runs zero times.
      EXPECT_LT(band.last, band.first) << step.what;
    } else {
      EXPECT_EQ(band.first, step.changed.front()) << step.what;
      EXPECT_EQ(band.last, step.changed.back()) << step.what;
    }
  }
}

}  // namespace
}  // namespace purnakka
