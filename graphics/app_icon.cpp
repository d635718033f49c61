/*
 * Turns one 10x10 picture of the built-in atlas into the desktop icon, either as a square of
 * colour indices or as SVG text. Both forms derive cell size and margin by the same integer
 * division, so a layout change in one must be repeated in the other to keep them matching.
 */
#include "graphics/app_icon.h"

#include <cstdio>

#include "graphics/graphics_atlas.h"
#include "machine/palette.h"

namespace purnakka {

namespace {
constexpr int kIconPicture = kBossHeadSprite;  // frame 0: looking left, mouth shut
constexpr int kIconCells = 10;
}  // namespace

std::vector<std::uint8_t> DrawAppIcon(int size) {
  std::vector<std::uint8_t> icon(static_cast<std::size_t>(size) * size, kTransparent);
  // Whole pixels per cell keep the picture crisp; the smallest icons simply have a wider margin.
  const int cell = size / kIconCells;
  // Below 10 pixels a cell would have no width, so the icon stays wholly clear.
  if (cell < 1) return icon;
  const int margin = (size - cell * kIconCells) / 2;
  const auto& atlas = BuiltInAtlas();
  for (int y = 0; y < cell * kIconCells; ++y) {
    for (int x = 0; x < cell * kIconCells; ++x) {
      // Division maps each enlarged block back to one cell: at size 32 a cell is 3 pixels, so x 3
      // to 5 read column 1.
      const int source = kIconPicture + (y / cell) * kIconCells + x / cell;
      icon[static_cast<std::size_t>(margin + y) * size + margin + x] =
          atlas[static_cast<std::size_t>(source)];
    }
  }
  return icon;
}

std::string DrawAppIconSvg() {
  const int cell = kAppIconSvgSide / kIconCells;
  // 256 / 10 gives cells of 25 units, and the 6 left over make a margin of 3.
  const int margin = (kAppIconSvgSide - cell * kIconCells) / 2;
  const std::string side = std::to_string(kAppIconSvgSide);
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
      side + "\" height=\"" + side + "\" viewBox=\"0 0 " + side + " " + side +
      "\" shape-rendering=\"crispEdges\">\n";
  const auto& atlas = BuiltInAtlas();
  for (int row = 0; row < kIconCells; ++row) {
    for (int column = 0; column < kIconCells;) {
      const std::uint8_t colour =
          atlas[static_cast<std::size_t>(kIconPicture + row * kIconCells + column)];
      int run = 1;
      while (column + run < kIconCells &&
             atlas[static_cast<std::size_t>(kIconPicture + row * kIconCells + column + run)] ==
                 colour)
        ++run;
      // A colour outside the palette gets no rectangle, so the background shows through, but its
      // run is still stepped over.
      if (colour < kPalette.size()) {
        const Rgb& c = kPalette[colour];
        char rect[128];
        std::snprintf(
            rect, sizeof rect,
            "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"#%02x%02x%02x\"/>\n",
            margin + column * cell, margin + row * cell, run * cell, cell, c.r, c.g, c.b);
        svg += rect;
      }
      column += run;
    }
  }
  return svg + "</svg>\n";
}

}  // namespace purnakka
