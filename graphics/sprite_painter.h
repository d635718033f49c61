#pragma once

#include <array>
#include <cstdint>

#include "graphics/graphics_atlas.h"

namespace purnakka {

struct Game;

// Where a picture's cells lie around the origin: window rows and columns, both inclusive. The
// cell in window row r, column c is drawn at origin + (c * pitch x, r * pitch y).
struct SpriteWindow {
  int rowFirst, rowLast, columnFirst, columnLast;
  constexpr int width() const { return columnLast - columnFirst + 1; }
  constexpr int height() const { return rowLast - rowFirst + 1; }
};

inline constexpr SpriteWindow kCentred10x10{-5, 4, -5, 4};
inline constexpr SpriteWindow kCentred6x6{-3, 2, -3, 2};
inline constexpr SpriteWindow kStanding10x5{-5, -1, -5, 4};     // bottom edge on the origin's y
inline constexpr SpriteWindow kStandingLow10x10{-8, 1, -5, 4};  // rows 8, 9 at and below it
inline constexpr SpriteWindow kCentred6x10{-5, 4, -3, 2};
inline constexpr SpriteWindow kCentred28x10{-5, 4, -14, 13};
inline constexpr SpriteWindow kCentred54x10{-5, 4, -27, 26};
inline constexpr SpriteWindow kCentred57x8{-4, 3, -28, 28};
inline constexpr SpriteWindow kCentred14x8{-4, 3, -7, 6};

// A colour replacement applied to each value before the transparency test.
class ColourMap {
 public:
  constexpr ColourMap() {
    for (int v = 0; v < 256; ++v)
      to_[v] = static_cast<std::uint8_t>(v);
  }
  constexpr ColourMap& Replace(int from, int to) {
    const auto value = static_cast<std::uint8_t>(to);
    if ((to_[from & 255] < kTransparent) != (value < kTransparent)) movesTransparency_ = true;
    to_[from & 255] = value;
    return *this;
  }
  constexpr std::uint8_t operator[](std::uint8_t v) const { return to_[v]; }
  // Whether a replacement has made an opaque value transparent or a transparent one opaque.
  constexpr bool movesTransparency() const { return movesTransparency_; }

 private:
  std::array<std::uint8_t, 256> to_{};
  bool movesTransparency_ = false;
};

// Paints the picture at atlas offset `offset` (as wide as the window): each opaque cell becomes a
// filled box from its rounded corner to that corner plus the rounded extent, cell after cell.
void DrawPitchedSprite(Game& game, int offset, SpriteWindow window, float originX, float originY,
                       float pitchX, float pitchY, float extentX, float extentY,
                       const ColourMap* colours = nullptr);
// The same with pitch and extent all equal to one cell size.
void DrawSprite(Game& game, int offset, SpriteWindow window, float originX, float originY,
                float size, const ColourMap* colours = nullptr);
// The fireball, 10x10 centred.
void DrawFireball(Game& game, float x, float y, float size);
// The flash, 10x10 centred, with separate cell width and height.
void DrawEffect(Game& game, float x, float y, float sizeX, float sizeY);

}  // namespace purnakka
