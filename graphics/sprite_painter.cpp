#include "graphics/sprite_painter.h"

#include <algorithm>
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
  const std::int64_t boxWidth = RoundHalfEven(extentX);
  const std::int64_t boxHeight = RoundHalfEven(extentY);
  const int width = window.width();
  // All the cells of a picture row share one band of screen rows, and within the row a cell
  // painted later wins where boxes overlap. So each picture row is laid out once on a line, left
  // to right, and the covered stretches of that line are copied onto every row of its band: the
  // same pixels as a box per cell, without a box per cell.
  std::uint8_t line[kScreenWidth];
  struct Span {
    int from, to;
  };
  Span spans[kScreenWidth];
  for (int r = window.rowFirst; r <= window.rowLast; ++r) {
    const float y = originY + static_cast<float>(r) * pitchY;
    if (std::isnan(y)) continue;
    const std::int64_t top = RoundHalfEven(y);
    const std::int64_t bandFirst = std::max<std::int64_t>(std::min(top, top + boxHeight), 0);
    const std::int64_t bandLast =
        std::min<std::int64_t>(std::max(top, top + boxHeight), kScreenHeight - 1);
    if (bandFirst > bandLast) continue;
    const int rowStart = offset + (r - window.rowFirst) * width;
    int count = 0;
    bool ascending = true;
    for (int c = window.columnFirst; c <= window.columnLast; ++c) {
      const int index = rowStart + (c - window.columnFirst);
      if (index < 0 || index >= kAtlasSize) continue;
      std::uint8_t v = atlas[index];
      if (colours) v = (*colours)[v];
      if (v >= kTransparent) continue;
      const float x = originX + static_cast<float>(c) * pitchX;
      if (std::isnan(x)) continue;
      const std::int64_t left = RoundHalfEven(x);
      const std::int64_t from = std::max<std::int64_t>(std::min(left, left + boxWidth), 0);
      const std::int64_t to =
          std::min<std::int64_t>(std::max(left, left + boxWidth), kScreenWidth - 1);
      if (from > to) continue;
      PcDisplay::FillBytes(line + from, v, static_cast<int>(to - from + 1));
      if (count > 0 && from < spans[count - 1].from) ascending = false;
      spans[count++] = {static_cast<int>(from), static_cast<int>(to)};
    }
    if (count == 0) continue;
    if (!ascending) {  // a mirrored picture: the same stretches, met right to left
      std::sort(spans, spans + count, [](const Span& a, const Span& b) { return a.from < b.from; });
    }
    // The union of the boxes' stretches, each copied onto every row of the band.
    for (int i = 0; i < count;) {
      const int runFirst = spans[i].from;
      int runLast = spans[i].to;
      for (++i; i < count && spans[i].from <= runLast + 1; ++i)
        runLast = std::max(runLast, spans[i].to);
      for (std::int64_t row = bandFirst; row <= bandLast; ++row) {
        screen.CopyRun(static_cast<int>(row), runFirst, line + runFirst, runLast - runFirst + 1);
      }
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
