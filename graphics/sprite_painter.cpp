#include "graphics/sprite_painter.h"

#include <cmath>

#include "game/game.h"
#include "graphics/graphics_atlas.h"
#include "platform/rounding.h"

namespace purnakka {

void DrawPitchedSprite(Game& game, int offset, SpriteWindow window, float originX, float originY,
                       float pitchX, float pitchY, float extentX, float extentY,
                       const ColourMap* colours) {
  const std::array<std::uint8_t, kAtlasSize>& atlas = game.state.graphicsAtlas;
  PcDisplay& screen = game.platform.display();
  // A box without a size has no far corner: like the display's box, it paints nothing.
  if (std::isnan(extentX) || std::isnan(extentY)) return;
  const std::int32_t boxWidth = RoundHalfEven(extentX);
  const std::int32_t boxHeight = RoundHalfEven(extentY);
  const int width = window.width();
  for (int r = window.rowFirst; r <= window.rowLast; ++r) {
    const float y = originY + static_cast<float>(r) * pitchY;
    if (std::isnan(y)) continue;
    const std::int32_t top = RoundHalfEven(y);
    const int rowStart = offset + (r - window.rowFirst) * width;
    for (int c = window.columnFirst; c <= window.columnLast; ++c) {
      const int index = rowStart + (c - window.columnFirst);
      if (index < 0 || index >= kAtlasSize) continue;
      std::uint8_t v = atlas[index];
      if (colours) v = (*colours)[v];
      if (v >= kTransparent) continue;
      const float x = originX + static_cast<float>(c) * pitchX;
      if (std::isnan(x)) continue;
      const std::int32_t left = RoundHalfEven(x);
      screen.FillRect(left, top, std::int64_t{left} + boxWidth, std::int64_t{top} + boxHeight, v);
    }
  }
}

void DrawSprite(Game& game, int offset, SpriteWindow window, float originX, float originY,
                float size, const ColourMap* colours) {
  DrawPitchedSprite(game, offset, window, originX, originY, size, size, size, size, colours);
}

void DrawFireball(Game& game, float x, float y, float size) {
  DrawSprite(game, kFireballSprite, kCentred10x10, x, y, size);
}

void DrawEffect(Game& game, float x, float y, float sizeX, float sizeY) {
  DrawPitchedSprite(game, kEffectSprite, kCentred10x10, x, y, sizeX, sizeY, sizeX, sizeY);
}

}  // namespace purnakka
