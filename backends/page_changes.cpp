/*
 * Finds changed rows by comparing each page with a kept copy of the last.
 */
#include "backends/page_changes.h"

#include <cstring>

namespace purnakka {

PageChanges::Band PageChanges::Take(const Page& page, bool (&changed)[kScreenHeight]) {
  Band band;
  for (int r = 0; r < kScreenHeight; ++r) {
    changed[r] = fresh_ || std::memcmp(page.data() + r * kScreenWidth,
                                       previous_.data() + r * kScreenWidth, kScreenWidth) != 0;
    if (!changed[r]) continue;
    // True only while the band is empty; changed rows 3 and 7 give 3 to 7.
    if (band.last < band.first) band.first = r;
    band.last = r;
  }
  fresh_ = false;
  previous_ = page;
  return band;
}

}  // namespace purnakka
