#include "graphics/sprite_painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "game/game.h"
#include "graphics/graphics_atlas.h"
#include "machine/rounding.h"

namespace purnakka {
namespace {

// The widest window the painter keeps column positions for; the pictures are at most 57 wide.
constexpr int kWidestWindow = 64;

constexpr ColourMap kSameColours;

// Screen columns (or rows) from..to of a cell's box, clipped; empty when from > to.
using Stretch = PcDisplay::Span;

inline Stretch Clipped(std::int64_t corner, std::int64_t extent, int limit) {
  const std::int64_t from = std::max<std::int64_t>(std::min(corner, corner + extent), 0);
  const std::int64_t to = std::min<std::int64_t>(std::max(corner, corner + extent), limit);
  if (from > to) return {1, 0};
  return {static_cast<int>(from), static_cast<int>(to)};
}

// Whether two boxes' columns overlap or meet, so that together they cover one stretch.
inline bool Touch(Stretch a, Stretch b) {
  return a.from <= b.to + 1 && b.from <= a.to + 1;
}

// One picture row laid out on a line of screen columns, and the stretches its boxes cover.
class LineLayout {
 public:
  // Boxes are laid in sixteen-byte words that may run past them on the side not yet painted
  // (the right, or the left when the picture is mirrored): a later box paints over that part, or
  // no box covers it and it is never copied.
  void Put(int x, std::uint8_t colour) {
    const std::uint64_t word = colour * 0x0101010101010101ULL;
    std::memcpy(line_ + kSlack + x, &word, 8);
    std::memcpy(line_ + kSlack + x + 8, &word, 8);
  }
  void Lay(Stretch s, std::uint8_t colour, bool rightwards) {
    if (rightwards) {
      for (int x = s.from; x <= s.to; x += 16)
        Put(x, colour);
    } else {
      for (int x = s.to - 15; x + 15 >= s.from; x -= 16)
        Put(x, colour);
    }
  }

  void Start() { count_ = 0; }
  // Adds columns covered by boxes laid out, met in painting order.
  void Cover(Stretch s) {
    if (count_ > 0 && Touch(covered_[count_ - 1], s)) {
      covered_[count_ - 1] = {std::min(s.from, covered_[count_ - 1].from),
                              std::max(s.to, covered_[count_ - 1].to)};
    } else {
      covered_[count_++] = s;
    }
  }
  void CopyOnto(PcDisplay& screen, Stretch band) const {
    screen.CopyBand(band.from, band.to, line_ + kSlack, covered_, count_);
  }

 private:
  static constexpr int kSlack = 16;

  int count_ = 0;
  Stretch covered_[kWidestWindow];
  std::uint8_t line_[kSlack + kScreenWidth + kSlack];
};

// The plain rule, a box per opaque cell, for the rare pictures the fast walk does not take: a
// colour map that moves cells in or out of transparency, a window wider than it keeps.
void PaintBoxPerCell(Game& game, int offset, SpriteWindow window, float originX, float originY,
                     float pitchX, float pitchY, std::int64_t boxWidth, std::int64_t boxHeight,
                     const ColourMap* colours) {
  const std::array<std::uint8_t, kAtlasSize>& atlas = game.state.graphicsAtlas;
  PcDisplay& screen = game.platform.display();
  for (int r = window.rowFirst; r <= window.rowLast; ++r) {
    const float y = originY + static_cast<float>(r) * pitchY;
    if (std::isnan(y)) continue;
    const std::int64_t top = RoundHalfEven(y);
    for (int c = window.columnFirst; c <= window.columnLast; ++c) {
      const std::int64_t index = static_cast<std::int64_t>(offset) +
                                 static_cast<std::int64_t>(r - window.rowFirst) * window.width() +
                                 (c - window.columnFirst);
      if (index < 0 || index >= kAtlasSize) continue;
      std::uint8_t v = atlas[static_cast<std::size_t>(index)];
      if (colours) v = (*colours)[v];
      if (v >= kTransparent) continue;
      const float x = originX + static_cast<float>(c) * pitchX;
      if (std::isnan(x)) continue;
      const std::int64_t left = RoundHalfEven(x);
      screen.FillRect(left, top, left + boxWidth, top + boxHeight, v);
    }
  }
}

}  // namespace

void DrawPitchedSprite(Game& game, int offset, SpriteWindow window, float originX, float originY,
                       float pitchX, float pitchY, float extentX, float extentY,
                       const ColourMap* colours) {
  // A box without a size has no far corner: like the display's box, it paints nothing.
  if (std::isnan(extentX) || std::isnan(extentY)) return;
  const std::int64_t boxWidth = RoundHalfEven(extentX);
  const std::int64_t boxHeight = RoundHalfEven(extentY);
  const int width = window.width();
  if (width <= 0 || window.height() <= 0) return;
  if (width > kWidestWindow || (colours && colours->movesTransparency())) {
    PaintBoxPerCell(game, offset, window, originX, originY, pitchX, pitchY, boxWidth, boxHeight,
                    colours);
    return;
  }
  const std::array<std::uint8_t, kAtlasSize>& atlas = game.state.graphicsAtlas;
  PcDisplay& screen = game.platform.display();

  // A cell's screen columns depend on its picture column alone, so they are worked out once. They
  // run the same way as the picture (right to left when mirrored); when each column's box
  // touches the next one's, the cells of a run cover one stretch of screen columns together.
  const bool rightwards = !(pitchX < 0);
  Stretch columns[kWidestWindow];
  int wordAt[kWidestWindow];  // where a box's one word goes, when one word holds every box
  int shownFirst = width, shownEnd = 0;  // the picture columns whose boxes reach the screen
  bool touching = true;
  for (int c = 0; c < width; ++c) {
    const float x = originX + static_cast<float>(window.columnFirst + c) * pitchX;
    const Stretch s =
        std::isnan(x) ? Stretch{1, 0} : Clipped(RoundHalfEven(x), boxWidth, kScreenWidth - 1);
    columns[c] = s;
    wordAt[c] = rightwards ? s.from : s.to - 15;
    if (s.from > s.to) continue;
    if (shownEnd > 0) touching = touching && shownEnd == c && Touch(columns[c - 1], s);
    shownFirst = std::min(shownFirst, c);
    shownEnd = c + 1;
  }
  if (shownFirst >= shownEnd) return;
  // Every run of cells is one stretch, and every box fits one word.
  const bool plain = touching && boxWidth > -16 && boxWidth < 16;

  const std::int64_t pictureStart = offset;
  const std::int64_t pictureEnd = pictureStart + static_cast<std::int64_t>(width) * window.height();
  const int cellsFirst = static_cast<int>(std::clamp<std::int64_t>(pictureStart, 0, kAtlasSize));
  const int cellsEnd = static_cast<int>(std::clamp<std::int64_t>(pictureEnd, 0, kAtlasSize));
  if (cellsFirst >= cellsEnd) return;
  OpaqueRuns& opaque = game.atlasRuns;
  opaque.Refresh(atlas, cellsFirst, cellsEnd);
  const ColourMap& map = colours ? *colours : kSameColours;

  // All the cells of a picture row share one band of screen rows, and within the row a cell
  // painted later wins where boxes overlap. So each picture row is laid out once on a line, in
  // painting order, and the covered stretches of that line are copied onto every row of its
  // band: the same pixels as a box per cell, without a box per cell.
  LineLayout line;
  for (int r = window.rowFirst; r <= window.rowLast; ++r) {
    const std::int64_t rowStart =
        pictureStart + static_cast<std::int64_t>(r - window.rowFirst) * width;
    const int first = static_cast<int>(std::clamp<std::int64_t>(rowStart, 0, kAtlasSize));
    const int end = static_cast<int>(std::clamp<std::int64_t>(rowStart + width, 0, kAtlasSize));
    if (first >= end || opaque.FirstOpaque(first) >= end) continue;  // nothing to paint
    const float y = originY + static_cast<float>(r) * pitchY;
    if (std::isnan(y)) continue;
    const Stretch band = Clipped(RoundHalfEven(y), boxHeight, kScreenHeight - 1);
    if (band.from > band.to) continue;
    const int column = static_cast<int>(rowStart);  // the cell of picture column 0
    line.Start();
    for (int i = opaque.FirstOpaque(first); i < end;) {
      const int runEnd = std::min(opaque.RunEnd(i), end);
      const int a = std::max(i - column, shownFirst);
      const int b = std::min(runEnd - column, shownEnd);
      if (plain && a < b) {
        for (int c = a; c < b; ++c)
          line.Put(wordAt[c], map[atlas[column + c]]);
        line.Cover(rightwards ? Stretch{columns[a].from, columns[b - 1].to}
                              : Stretch{columns[b - 1].from, columns[a].to});
      } else {
        for (int c = a; c < b; ++c) {
          if (columns[c].from > columns[c].to) continue;
          line.Lay(columns[c], map[atlas[column + c]], rightwards);
          line.Cover(columns[c]);
        }
      }
      if (runEnd == end) break;
      i = opaque.FirstOpaque(runEnd);
    }
    line.CopyOnto(screen, band);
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
