#pragma once

#include <algorithm>
#include <climits>
#include <ostream>

#include "game/game_state.h"
#include "graphics/graphics_atlas.h"
#include "support/test_game.h"

namespace purnakka::testing {

// Pictures of one flat colour, so that what a routine paints can be measured; everything else
// stays transparent and paints nothing.
inline void ClearAtlas(GameState& s) {
  s.graphicsAtlas.fill(kTransparent);
}
inline void FillPicture(GameState& s, int offset, int cells, std::uint8_t colour) {
  std::fill_n(s.graphicsAtlas.begin() + offset, cells, colour);
}

// The smallest box holding every pixel of one colour on the drawing page, within a column range.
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

inline PixelBox BoxOfColour(TestGame& t, int colour, int xFirst = 0, int xLast = kScreenWidth - 1) {
  PixelBox b;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = xFirst; x <= xLast; ++x) {
      if (t.Pixel(x, y) != colour) continue;
      b.x1 = std::min(b.x1, x);
      b.y1 = std::min(b.y1, y);
      b.x2 = std::max(b.x2, x);
      b.y2 = std::max(b.y2, y);
    }
  }
  return b;
}

inline int CountColour(TestGame& t, int colour) {
  int n = 0;
  for (auto p : t.screen().page(t.screen().drawPage()))
    n += p == colour;
  return n;
}

}  // namespace purnakka::testing
