#pragma once

#include "machine/pc_display.h"

namespace purnakka {

// Which rows of the page on view changed since the last page a backend drew: the window and the
// browser page draw only those again, so a picture that stands still costs nothing.
class PageChanges {
 public:
  // Takes `page` as the one drawn now; `changed[r]` says whether row r differs from the last one
  // (every row the first time, and after Forget). Gives the band of changed rows, first to last
  // (last < first when none).
  struct Band {
    int first = 0, last = -1;
  };
  Band Take(const Page& page, bool (&changed)[kScreenHeight]);
  // What was drawn is gone (a resized output): every row counts as changed next time.
  void Forget() { fresh_ = true; }

 private:
  Page previous_{};
  bool fresh_ = true;
};

}  // namespace purnakka
