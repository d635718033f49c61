/*
 * Builds one tall picture holding the atlas pictures with their labels, then whole game screens
 * below, and writes it as a PNG. Each atlas entry becomes a tile that is measured first and then
 * placed by LayOut. The canvas can only be made once tiles and scenes are both known, because its
 * height is the sum of the two parts. After that the drawing follows the stored positions.
 */
#include "atlas_sheet/atlas_sheet.h"

#include <algorithm>
#include <string>
#include <vector>

#include "atlas_sheet/atlas_sheet_scenes.h"
#include "atlas_sheet/sheet_canvas.h"
#include "graphics/graphics_atlas.h"
#include "outputs/png_writer.h"

namespace purnakka {
namespace {

// PaintPicture halves this for its checkerboard, so it must stay even. The heading in
// WriteAtlasSheet spells out 12 pixels and has to change with it.
constexpr int kCell = 12;    // sheet pixels per picture cell
constexpr int kMargin = 16;  // around the sheet and between tiles
constexpr int kSheetWidth = 1400;
constexpr int kSceneScale = 2;
constexpr int kLine = 10;  // height of a label line

constexpr Rgb kBackground{0x24, 0x24, 0x24};
constexpr Rgb kLabel{0xE0, 0xE0, 0xE0};
constexpr Rgb kOffsetLabel{0x90, 0xC0, 0x90};
constexpr Rgb kBorder{0x80, 0x80, 0x80};
// The checkerboard of transparent cells: bluish greys that no colour of the palette resembles.
constexpr Rgb kCheckDark{0x34, 0x34, 0x44};
constexpr Rgb kCheckLight{0x4C, 0x4C, 0x60};

// A picture on the sheet with its label: the name's first word, the rest, then the offset.
struct Tile {
  AtlasPicture picture;
  std::vector<std::string> label;
  int x = 0, y = 0, width = 0, height = 0;
};

// A name without a space gives two lines instead of three, because the first substr then takes the
// whole name. The offset line comes last, and WriteAtlasSheet relies on that for its colour.
std::vector<std::string> LabelFor(const AtlasPicture& p) {
  const std::string name(p.name);
  const std::size_t space = name.find(' ');
  std::vector<std::string> lines{name.substr(0, space)};
  if (space != std::string::npos) lines.push_back(name.substr(space + 1));
  lines.push_back("@ " + std::to_string(p.offset) + "  " + std::to_string(p.width) + "x" +
                  std::to_string(p.height));
  return lines;
}

// Pictures of one row group: a family, or one villain type.
std::string GroupOf(std::string_view name) {
  // "a b frame 3" gives "a b", so the frames of one figure share a row. Without " frame" the first
  // word alone decides.
  const std::size_t frame = name.find(" frame");
  if (frame != std::string_view::npos) return std::string(name.substr(0, frame));
  return std::string(name.substr(0, name.find(' ')));
}

void PaintPicture(SheetCanvas& sheet, const std::array<std::uint8_t, kAtlasSize>& atlas,
                  const AtlasPicture& p, int x, int y) {
  for (int r = 0; r < p.height; ++r) {
    for (int c = 0; c < p.width; ++c) {
      const int cx = x + c * kCell, cy = y + r * kCell;
      // Cells lie row by row from the picture's offset: row 2, column 3 of a picture 10 wide is
      // offset + 23.
      const std::uint8_t v = atlas[static_cast<std::size_t>(p.offset + r * p.width + c)];
      if (v < kTransparent) {
        sheet.Fill(cx, cy, kCell, kCell, kPalette[v]);
        continue;
      }
      const int half = kCell / 2;
      for (int q = 0; q < 4; ++q) {
        // The two bits of q are the quarter's column and row. Quarters 0 and 3 have equal bits and
        // go dark, 1 and 2 go light.
        const int qx = q & 1, qy = q >> 1;
        sheet.Fill(cx + qx * half, cy + qy * half, half, half,
                   (qx ^ qy) ? kCheckLight : kCheckDark);
      }
    }
  }
  // The border lies one pixel outside the cells, which is why tile sizes add 2.
  sheet.Frame(x - 1, y - 1, p.width * kCell + 2, p.height * kCell + 2, kBorder);
}

// Places the tiles in rows, one group per row (wrapped when too wide); gives the height used.
int LayOut(std::vector<Tile>& tiles, int top) {
  int x = kMargin, y = top, rowHeight = 0;
  std::string group;
  for (Tile& t : tiles) {
    const std::string g = GroupOf(t.picture.name);
    const bool newGroup = !group.empty() && g != group;
    // The test on x keeps a tile too wide for the sheet from leaving an empty row above it, as it
    // already stands at the left margin.
    if ((newGroup || x + t.width > kSheetWidth - kMargin) && x > kMargin) {
      x = kMargin;
      y += rowHeight + kMargin;
      rowHeight = 0;
    }
    group = g;
    t.x = x;
    t.y = y;
    x += t.width + kMargin;
    rowHeight = std::max(rowHeight, t.height);
  }
  // Measured from the top of the sheet, so it includes the starting height and a margin below the
  // last row.
  return y + rowHeight + kMargin;
}

}  // namespace

bool WriteAtlasSheet(const std::string& path) {
  const std::array<std::uint8_t, kAtlasSize>& atlas = BuiltInAtlas();
  std::vector<Tile> tiles;
  for (const AtlasPicture& p : AtlasPictures()) {
    Tile t{p, LabelFor(p)};
    int labelWidth = 0;
    for (const std::string& line : t.label) {
      // A character is 8 pixels wide at the default text scale.
      labelWidth = std::max(labelWidth, static_cast<int>(line.size()) * 8);
    }
    t.width = std::max(p.width * kCell + 2, labelWidth);
    // Label lines, a gap of 4, the cells and two border pixels: three lines over a picture 10
    // cells high give 30 + 4 + 120 + 2 = 156.
    t.height = static_cast<int>(t.label.size()) * kLine + 4 + p.height * kCell + 2;
    tiles.push_back(std::move(t));
  }
  const int headerHeight = kMargin + 2 * kLine + kMargin;
  const int tilesBottom = LayOut(tiles, headerHeight);

  const std::vector<SheetScene> scenes = PaintSheetScenes();
  const int sceneWidth = kScreenWidth * kSceneScale, sceneHeight = kScreenHeight * kSceneScale;
  const int perRow = std::max(1, (kSheetWidth - kMargin) / (sceneWidth + kMargin));
  // Rounds up, so a last row that is only partly filled still gets its height: 13 scenes at 2 per
  // row need 7 rows.
  const int sceneRows = (static_cast<int>(scenes.size()) + perRow - 1) / perRow;
  const int scenesTop = tilesBottom + 2 * kLine + kMargin;
  const int height = scenesTop + sceneRows * (sceneHeight + kLine + 4 + kMargin) + kMargin;

  SheetCanvas sheet(kSheetWidth, height, kBackground);
  sheet.Text(kMargin, kMargin, "Purnakka graphics atlas: every picture, 1 cell = 12 pixels",
             kLabel);
  sheet.Text(kMargin, kMargin + kLine,
             "checkerboard = transparent (16); offset, width x height below each name",
             kOffsetLabel);
  for (const Tile& t : tiles) {
    int y = t.y;
    for (std::size_t i = 0; i < t.label.size(); ++i) {
      sheet.Text(t.x, y, t.label[i], i + 1 == t.label.size() ? kOffsetLabel : kLabel);
      y += kLine;
    }
    // The extra pixel each way leaves room for the border inside the tile's measured size.
    PaintPicture(sheet, atlas, t.picture, t.x + 1, y + 4 + 1);
  }

  sheet.Text(kMargin, tilesBottom,
             "As the game paints them (each screen pixel shown 2 x 2):", kLabel);
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    const int col = static_cast<int>(i) % perRow, row = static_cast<int>(i) / perRow;
    const int x = kMargin + col * (sceneWidth + kMargin);
    const int y = scenesTop + row * (sceneHeight + kLine + 4 + kMargin);
    sheet.Text(x, y, scenes[i].title, kLabel);
    sheet.Page(x, y + kLine + 4, scenes[i].page, kSceneScale);
    // One pixel outside the page on each side, so the frame covers none of the scene.
    sheet.Frame(x - 1, y + kLine + 3, sceneWidth + 2, sceneHeight + 2, kBorder);
  }
  return WriteRgbPng(path, sheet.rgb(), sheet.width(), sheet.height());
}

}  // namespace purnakka
