/*
 * Checks the index that tells where runs of opaque cells, those with a value below 16, begin and
 * end in the atlas. Each test lays a few cells into an atlas, feeds it in with Index or Refresh,
 * then writes the runs found in a half-open range as text and compares that with the expected
 * string.
 */
#include "graphics/opaque_runs.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "graphics/graphics_atlas.h"

namespace purnakka {
namespace {

using Atlas = OpaqueRuns::Atlas;

// An all-transparent atlas with `cells` at `offset`: hex digits, '.' for 16, '*' for a value
// above 16.
Atlas AtlasWith(int offset, std::string_view cells) {
  Atlas atlas;
  atlas.fill(kTransparent);
  for (char c : cells) {
    atlas[offset++] = c == '.' ? kTransparent
                      : c == '*'
                          ? 200
                          : static_cast<std::uint8_t>(std::stoi(std::string(1, c), nullptr, 16));
  }
  return atlas;
}

// The runs among cells [first, end) as the painter walks them: "[a,b) [c,d)".
std::string Runs(const OpaqueRuns& runs, int first, int end) {
  std::string out;
  for (int i = runs.FirstOpaque(first); i < end;) {
    // A run may go on past the range, so it is cut at end: with ..1111 at 100 the run is
    // [102,106), but a range ending at 104 shows [102,104).
    const int runEnd = std::min(runs.RunEnd(i), end);
    out += (out.empty() ? "[" : " [") + std::to_string(i) + "," + std::to_string(runEnd) + ")";
    // Stopping here keeps FirstOpaque from being asked about end itself, which can be kAtlasSize,
    // one past the last cell.
    if (runEnd == end) break;
    i = runs.FirstOpaque(runEnd);
  }
  return out;
}

TEST(OpaqueRunsTest, FindsTheRunsOfOpaqueCellsWithinARange) {
  struct Case {
    const char* what;
    int offset;
    const char* cells;
    int first, end;
    const char* runs;
  };
  const Case cases[] = {
      {"all transparent", 100, "..........", 100, 110, ""},
      {"all opaque", 100, "0123456789", 100, 110, "[100,110)"},
      {"colour 0 is opaque, 16 and above are not", 100, "0.*F", 100, 104, "[100,101) [103,104)"},
      {"runs between gaps", 100, "11..222.3.", 100, 110, "[100,102) [104,107) [108,109)"},
      {"a run cut at the range's end", 100, "..1111", 100, 104, "[102,104)"},
      {"a run begun before the range", 100, "1111..", 102, 106, "[102,104)"},
      {"the range inside one run", 100, "11111111", 102, 105, "[102,105)"},
      {"opaque cells after the range are not reached", 100, "....11", 100, 104, ""},
      {"the atlas's last cell", kAtlasSize - 3, ".77", kAtlasSize - 3, kAtlasSize, "[6412,6414)"},
      {"the atlas's first cell", 0, "5.5", 0, 3, "[0,1) [2,3)"},
  };
  for (const Case& c : cases) {
    OpaqueRuns runs;
    runs.Index(AtlasWith(c.offset, c.cells));
    EXPECT_EQ(Runs(runs, c.first, c.end), c.runs) << c.what;
  }
}

TEST(OpaqueRunsTest, RefreshNoticesCellsChangedSinceTheIndex) {
  Atlas atlas = AtlasWith(200, "1111");
  OpaqueRuns runs;
  runs.Index(atlas);
  atlas[201] = kTransparent;  // a picture put in over the loaded one
  atlas[205] = 3;
  // The range has to take in both changed cells: clearing 201 splits the one run in two, and
  // setting 205 adds a third.
  runs.Refresh(atlas, 200, 206);
  EXPECT_EQ(Runs(runs, 200, 206), "[200,201) [202,204) [205,206)");
}

TEST(OpaqueRunsTest, ANewIndexKnowsOnlyOpaqueCellsOfValueZero) {
  // Before any pictures load, the atlas is all 0: every cell is opaque.
  Atlas zeros{};
  OpaqueRuns runs;
  runs.Refresh(zeros, 0, kAtlasSize);
  EXPECT_EQ(Runs(runs, 10, 20), "[10,20)");
  // This atlas is transparent throughout, but refreshing cells 10 to 19 is enough, because Runs
  // reports nothing from 20 on.
  runs.Refresh(AtlasWith(10, "..."), 10, 20);
  EXPECT_EQ(Runs(runs, 10, 20), "");
}

}  // namespace
}  // namespace purnakka
