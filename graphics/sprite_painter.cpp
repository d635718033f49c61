#include "graphics/sprite_painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "game/game.h"
#include "graphics/graphics_atlas.h"
#include "machine/rounding.h"

namespace purnakka {
namespace {

// The widest and tallest window the painter keeps cell positions for; the pictures are at most
// 57 wide and 10 tall.
constexpr int kLargestWindow = 64;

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

// Four lanes of floats or whole numbers, for the compiler's vector instructions.
using Floats = float __attribute__((vector_size(16)));
using Wholes = std::int32_t __attribute__((vector_size(16)));
constexpr int kLanes = 4;

// Where the boxes of a row (or column) of cells lie along one axis of the screen, clipped: cell
// k's corner at origin + (first + k) * pitch, its box reaching on by the rounded extent. A cell's
// stretch depends on its place along the axis alone, so it is worked out once a call.
class CellStretches {
 public:
  void Lay(float origin, int first, int count, float pitch, std::int64_t extent, int limit) {
    count_ = count;
    // Near the screen each corner rounds in the few steps that RoundHalfEven takes first, four
    // cells at once; when a corner lies far out, or is not a number, all take the whole rule.
    if (extent > -kNear && extent < kNear) {
      // The box's low and high end lie these steps from its corner, the extent taking one way.
      const auto lowStep = static_cast<std::int32_t>(std::min<std::int64_t>(extent, 0));
      const auto highStep = static_cast<std::int32_t>(std::max<std::int64_t>(extent, 0));
      const Wholes lane = {0, 1, 2, 3};
      Wholes far = {};
      for (int k = 0; k < count; k += kLanes) {
        const Floats place = __builtin_convertvector(first + k + lane, Floats);
        const Floats corner = origin + place * pitch;
        // Not below 2^22, or not a number: the comparison fails either way.
        far |= !(Magnitude(corner) < static_cast<float>(kNear));
        constexpr float kWhole = 12582912.0f;  // 1.5 * 2^23, as in RoundHalfEven
        const Wholes c = __builtin_convertvector((corner + kWhole) - kWhole, Wholes);
        const Wholes low = c + lowStep, high = c + highStep;
        const Wholes from = low > 0 ? low : 0, to = high < limit ? high : limit;
        std::memcpy(from_ + k, &from, sizeof from);
        std::memcpy(to_ + k, &to, sizeof to);
      }
      // Lanes past the last cell count too: a false alarm only takes the long way.
      bool near = true;
      for (int k = 0; k < kLanes; ++k)
        near = near && far[k] == 0;
      if (near) return;
    }
    for (int k = 0; k < count; ++k) {
      const float corner = origin + static_cast<float>(first + k) * pitch;
      const Stretch s =
          std::isnan(corner) ? Stretch{1, 0} : Clipped(RoundHalfEven(corner), extent, limit);
      from_[k] = s.from;
      to_[k] = s.to;
    }
  }

  int count() const { return count_; }
  int from(int k) const { return from_[k]; }
  int to(int k) const { return to_[k]; }
  Stretch at(int k) const { return {from_[k], to_[k]}; }
  bool empty(int k) const { return from_[k] > to_[k]; }

 private:
  static constexpr std::int32_t kNear = 1 << 22;
  static Floats Magnitude(Floats v) {
    Wholes bits;
    std::memcpy(&bits, &v, sizeof v);
    bits &= 0x7fffffff;
    std::memcpy(&v, &bits, sizeof v);
    return v;
  }

  int count_ = 0;
  // Whole lanes: the last lane may run past the last cell.
  alignas(16) std::int32_t from_[kLargestWindow];
  alignas(16) std::int32_t to_[kLargestWindow];
};

// Sixteen pixels of each colour: the word a box is laid on a line in.
struct alignas(16) ColourWord {
  std::uint8_t pixels[16];
};
constexpr std::array<ColourWord, kTransparent> MakeColourWords() {
  std::array<ColourWord, kTransparent> words{};
  for (int v = 0; v < kTransparent; ++v) {
    for (std::uint8_t& pixel : words[v].pixels)
      pixel = static_cast<std::uint8_t>(v);
  }
  return words;
}
constexpr std::array<ColourWord, kTransparent> kColourWords = MakeColourWords();

// A picture laid out on the screen: its cells, and the stretches of their boxes.
struct Layout {
  const std::uint8_t* cells;         // the picture's first cell
  const std::uint16_t* firstOpaque;  // by cell of the atlas: the first opaque one at or after it
  const std::uint16_t* runEnd;       // by opaque cell of the atlas: where its run ends
  const ColourMap* map;              // null for the colours as they are
  int firstCell, width, height;
  // The picture columns whose boxes reach the screen, one after the other.
  int shownFirst, shownEnd;
  bool rightwards;  // the columns run left to right on the screen
  const CellStretches* columns;
  const CellStretches* bands;
};

// Adds a stretch of covered columns, met in painting order, to those of a line.
inline void Cover(Stretch* covered, int& count, Stretch s) {
  if (count > 0 && Touch(covered[count - 1], s)) {
    covered[count - 1] = {std::min(s.from, covered[count - 1].from),
                          std::max(s.to, covered[count - 1].to)};
  } else {
    covered[count++] = s;
  }
}

// Paints the picture row after row. Each row is laid out once on a line, in painting order: a
// box in sixteen-byte words that may run past it on the side not yet painted (the right, or the
// left when the picture is mirrored), where a later box paints over that part, or no box covers
// it and it is never copied. The stretches that the boxes cover are then copied from the line
// onto every row of the row's band. With kOneWord every box fits one word; without kMapped the
// cells are their own colours; when each shown column's box touches the next one's, a run of
// cells covers one stretch.
template <bool kOneWord, bool kMapped>
void PaintRows(PcDisplay& screen, const Layout& layout, bool touching) {
  constexpr int kSlack = 16;
  alignas(16) std::uint8_t line[kSlack + kScreenWidth + kSlack];
  Stretch covered[kLargestWindow];
  // Kept in locals: the compiler cannot tell that the line's bytes alias none of it.
  const CellStretches& columns = *layout.columns;
  const CellStretches& bands = *layout.bands;
  const ColourMap& map = layout.map ? *layout.map : kSameColours;
  const std::uint8_t* const cells = layout.cells;
  const std::uint16_t* const firstOpaque = layout.firstOpaque;
  const std::uint16_t* const runEnds = layout.runEnd;
  const int width = layout.width, height = layout.height, firstCell = layout.firstCell;
  const int shownFirst = layout.shownFirst, shownEnd = layout.shownEnd;
  const bool rightwards = layout.rightwards;
  int lastRow = 0;
  for (int r = 0; r < height; ++r)
    lastRow = std::max(lastRow, bands.to(r));
  std::uint8_t* const page = screen.RowsToPaint(lastRow);
  std::uint64_t painted = 0;
  // Where each column's box goes when one word holds it.
  int wordAt[kLargestWindow];
  if (kOneWord) {
    for (int c = 0; c < width; ++c)
      wordAt[c] = kSlack + (rightwards ? columns.from(c) : columns.to(c) - 15);
  }
  for (int r = 0; r < height; ++r) {
    if (bands.empty(r)) continue;
    // Cell numbers of the atlas, for the run tables.
    const int rowCell = firstCell + r * width;
    const int endCell = rowCell + shownEnd;
    int i = firstOpaque[rowCell + shownFirst];
    if (i >= endCell) continue;  // nothing to paint
    const std::uint8_t* const row = cells + r * width;
    int count = 0;
    do {
      const int runEnd = std::min<int>(runEnds[i], endCell);
      const int a = i - rowCell, b = runEnd - rowCell;  // picture columns
      for (int c = a; c < b; ++c) {
        const std::uint8_t* word = kColourWords[kMapped ? map[row[c]] : row[c]].pixels;
        if (kOneWord) {
          std::memcpy(line + wordAt[c], word, sizeof(ColourWord));
          continue;
        }
        if (columns.empty(c)) continue;
        if (rightwards) {
          for (int x = columns.from(c); x <= columns.to(c); x += 16)
            std::memcpy(line + kSlack + x, word, sizeof(ColourWord));
        } else {
          for (int x = columns.to(c) - 15; x + 15 >= columns.from(c); x -= 16)
            std::memcpy(line + kSlack + x, word, sizeof(ColourWord));
        }
      }
      if (touching) {
        Cover(covered, count,
              rightwards ? Stretch{columns.from(a), columns.to(b - 1)}
                         : Stretch{columns.from(b - 1), columns.to(a)});
      } else {
        for (int c = a; c < b; ++c) {
          if (!columns.empty(c)) Cover(covered, count, columns.at(c));
        }
      }
      i = runEnd < endCell ? firstOpaque[runEnd] : endCell;
    } while (i < endCell);
    painted +=
        PcDisplay::CopySpans(page, bands.from(r), bands.to(r), line + kSlack, covered, count);
  }
  screen.CountPixels(painted);
}

// The plain rule, a box per opaque cell, for the rare pictures the fast walk does not take: a
// colour map that moves cells in or out of transparency, a window larger than it keeps, a
// window reaching past either end of the atlas.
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
  const int width = window.width(), height = window.height();
  if (width <= 0 || height <= 0) return;
  const std::int64_t pictureEnd = static_cast<std::int64_t>(offset) + width * height;
  if (width > kLargestWindow || height > kLargestWindow || offset < 0 || pictureEnd > kAtlasSize ||
      (colours && colours->movesTransparency())) {
    PaintBoxPerCell(game, offset, window, originX, originY, pitchX, pitchY, boxWidth, boxHeight,
                    colours);
    return;
  }
  CellStretches columns;
  columns.Lay(originX, window.columnFirst, width, pitchX, boxWidth, kScreenWidth - 1);
  // The columns that reach the screen, and whether each one's box touches the next one's.
  int shownFirst = width, shownEnd = 0;
  bool touching = true;
  for (int c = 0; c < width; ++c) {
    if (columns.empty(c)) continue;
    if (shownEnd > 0)
      touching = touching && shownEnd == c && Touch(columns.at(c - 1), columns.at(c));
    shownFirst = std::min(shownFirst, c);
    shownEnd = c + 1;
  }
  if (shownFirst >= shownEnd) return;
  CellStretches bands;
  bands.Lay(originY, window.rowFirst, height, pitchY, boxHeight, kScreenHeight - 1);

  const std::array<std::uint8_t, kAtlasSize>& atlas = game.state.graphicsAtlas;
  OpaqueRuns& opaque = game.atlasRuns;
  opaque.Refresh(atlas, offset, static_cast<int>(pictureEnd));
  const Layout layout{.cells = atlas.data() + offset,
                      .firstOpaque = opaque.firstOpaque(),
                      .runEnd = opaque.runEnd(),
                      .map = colours,
                      .firstCell = offset,
                      .width = width,
                      .height = height,
                      .shownFirst = shownFirst,
                      .shownEnd = shownEnd,
                      .rightwards = !(pitchX < 0),
                      .columns = &columns,
                      .bands = &bands};
  // All the cells of a picture row share one band of screen rows, and within the row a cell
  // painted later wins where boxes overlap: each row laid out once and copied over its band
  // paints the same pixels as a box per cell, without a box per cell.
  PcDisplay& screen = game.platform.display();
  const bool oneWord = boxWidth > -16 && boxWidth < 16;
  if (colours) {
    oneWord ? PaintRows<true, true>(screen, layout, touching)
            : PaintRows<false, true>(screen, layout, touching);
  } else {
    oneWord ? PaintRows<true, false>(screen, layout, touching)
            : PaintRows<false, false>(screen, layout, touching);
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
