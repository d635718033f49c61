#pragma once

#include <algorithm>
#include <climits>
#include <ostream>

#include "machine/pc_display.h"

namespace purnakka::testing {

inline int PixelOf(const Page& page, int x, int y) {
  return page[y * kScreenWidth + x];
}

// The smallest box holding every pixel of one colour on a page, within a column range.
struct PixelBox {
  int x1 = INT_MAX, y1 = INT_MAX, x2 = INT_MIN, y2 = INT_MIN;
  bool empty() const { return x1 > x2; }
  bool operator==(const PixelBox&) const = default;
};
inline constexpr PixelBox kNothing{};
inline void PrintTo(const PixelBox& b, std::ostream* os) {
  if (b.empty()) {
    *os << "(nothing)";
  } else {
    *os << "(" << b.x1 << "," << b.y1 << ")-(" << b.x2 << "," << b.y2 << ")";
  }
}

inline PixelBox BoxOfColour(const Page& page, int colour, int xFirst = 0,
                            int xLast = kScreenWidth - 1) {
  PixelBox b;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = xFirst; x <= xLast; ++x) {
      if (PixelOf(page, x, y) != colour) continue;
      b.x1 = std::min(b.x1, x);
      b.y1 = std::min(b.y1, y);
      b.x2 = std::max(b.x2, x);
      b.y2 = std::max(b.y2, y);
    }
  }
  return b;
}

inline int CountColour(const Page& page, int colour) {
  return static_cast<int>(std::count(page.begin(), page.end(), colour));
}

// How many pixels of these text rows (counted from 1) have the colour.
inline int PixelsInRows(const Page& page, int firstRow, int lastRow, int colour) {
  int n = 0;
  for (int y = (firstRow - 1) * 8; y < lastRow * 8; ++y) {
    for (int x = 0; x < kScreenWidth; ++x)
      n += PixelOf(page, x, y) == colour;
  }
  return n;
}

}  // namespace purnakka::testing
