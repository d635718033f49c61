#include "graphics/sprite_painter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "graphics/graphics_atlas.h"
#include "graphics/pixel_art.h"
#include "support/test_game.h"

namespace purnakka {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A game whose atlas is all transparent but for the fixture pictures a test puts in.
struct PainterFixture {
  PainterFixture() { t.state().graphicsAtlas.fill(kTransparent); }

  // Rows of hex digits and dots, as the atlas art is written.
  void Put(int offset, std::initializer_list<std::string_view> rows) {
    int i = offset;
    for (std::string_view row : rows) {
      for (char c : row)
        t.state().graphicsAtlas[i++] = static_cast<std::uint8_t>(pixel_art::CellValue(c));
    }
  }
  void PutSolid(int offset, int cells, int colour) {
    for (int i = 0; i < cells; ++i)
      t.state().graphicsAtlas[offset + i] = static_cast<std::uint8_t>(colour);
  }

  // The colours of row y from x0 to x1 as hex digits, '.' for colour 0.
  std::string Row(int y, int x0, int x1) {
    std::string s;
    for (int x = x0; x <= x1; ++x)
      s += ".123456789ABCDEF"[t.Pixel(x, y)];
    return s;
  }

  struct Box {
    int x1 = 1 << 30, y1 = 1 << 30, x2 = -1, y2 = -1, pixels = 0;
  };
  Box Painted() {
    Box b;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        if (t.Pixel(x, y) == 0) continue;
        b.x1 = std::min(b.x1, x), b.y1 = std::min(b.y1, y);
        b.x2 = std::max(b.x2, x), b.y2 = std::max(b.y2, y);
        ++b.pixels;
      }
    }
    return b;
  }

  testing::TestGame t;
};

// Which pixels a solid picture covers, as a bounding box (inclusive) that it fills completely.
struct CoverCase {
  const char* what;
  SpriteWindow window;
  float x, y, pitchX, pitchY, extentX, extentY;
  int x1, y1, x2, y2;  // x2 < x1: nothing painted
};

void PrintTo(const CoverCase& c, std::ostream* os) {
  *os << c.what;
}

class PainterCoverTest : public ::testing::TestWithParam<CoverCase> {};

TEST_P(PainterCoverTest, FillsExactlyTheCellsBoxes) {
  const CoverCase& c = GetParam();
  PainterFixture f;
  f.PutSolid(0, c.window.width() * c.window.height(), 7);
  DrawPitchedSprite(f.t.game, 0, c.window, c.x, c.y, c.pitchX, c.pitchY, c.extentX, c.extentY);
  const PainterFixture::Box b = f.Painted();
  if (c.x2 < c.x1) {
    EXPECT_EQ(b.pixels, 0);
    return;
  }
  EXPECT_EQ(b.x1, c.x1);
  EXPECT_EQ(b.y1, c.y1);
  EXPECT_EQ(b.x2, c.x2);
  EXPECT_EQ(b.y2, c.y2);
  EXPECT_EQ(b.pixels, (c.x2 - c.x1 + 1) * (c.y2 - c.y1 + 1));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, PainterCoverTest,
    ::testing::Values(
        // Both corners of every box are included: 10 cells of size 1 span 11 pixels.
        CoverCase{"size1_at_100", kCentred10x10, 100, 100, 1, 1, 1, 1, 95, 95, 105, 105},
        CoverCase{"size3_whole", kCentred10x10, 100, 100, 3, 3, 3, 3, 85, 85, 115, 115},
        // 0.5 rounds to an extent of 0 and the corners to even: single pixels 97.5 -> 98 ...
        CoverCase{"size_half", kCentred10x10, 100, 100, 0.5f, 0.5f, 0.5f, 0.5f, 98, 98, 102, 102},
        CoverCase{"size_0_3", kCentred10x10, 100, 100, 0.3f, 0.3f, 0.3f, 0.3f, 98, 98, 101, 101},
        CoverCase{"pitch_0", kCentred10x10, 50, 60, 0, 0, 0, 0, 50, 60, 50, 60},
        // Negative pitch and extent mirror the picture about the origin.
        CoverCase{"negative", kCentred10x10, 100, 100, -2, 2, -2, 2, 90, 90, 110, 110},
        CoverCase{"negative_pitch_positive_extent", kCentred10x10, 100, 100, -4, 4, 4, 4, 84, 80,
                  124, 120},
        // The windows place the picture around the origin.
        CoverCase{"standing", kStanding10x5, 100, 100, 2, 2, 2, 2, 90, 90, 110, 100},
        CoverCase{"standing_low", kStandingLow10x10, 100, 100, 2, 2, 2, 2, 90, 84, 110, 104},
        CoverCase{"title_57x8", kCentred57x8, 160, 50, 4, 4, 4, 4, 48, 34, 276, 66},
        CoverCase{"pickup_6x6", kCentred6x6, 16, 24, 2, 2, 2, 2, 10, 18, 22, 30},
        // Clipped at the screen edges, never wrapped.
        CoverCase{"clipped_left_top", kCentred10x10, 2, 1, 1, 1, 1, 1, 0, 0, 7, 6},
        CoverCase{"clipped_right_bottom", kCentred10x10, 317, 197, 2, 2, 2, 2, 307, 187, 319, 199},
        CoverCase{"gun_at_bottom", kCentred10x10, 160, 185, 8, 8, 8, 8, 120, 145, 200, 199},
        // Far off the screen nothing is painted and nothing fails.
        CoverCase{"below_screen", kCentred10x10, 160, 400, 16, 16, 16, 16, 1, 1, 0, 0},
        CoverCase{"far_away", kCentred10x10, 1e30f, -1e30f, 1, 1, 1, 1, 1, 1, 0, 0},
        CoverCase{"nan_origin", kCentred10x10, kNaN, 100, 1, 1, 1, 1, 1, 1, 0, 0},
        CoverCase{"nan_extent", kCentred10x10, 100, 100, 1, 1, kNaN, 1, 1, 1, 0, 0}),
    [](const auto& info) { return std::string(info.param.what); });

// Where the cells of one row start and which one wins where they overlap: cell c has colour c+1.
struct RowCase {
  const char* what;
  float x, pitch, extent;
  int x0, x1;
  const char* colours;  // pixels x0..x1 of the row
};

void PrintTo(const RowCase& c, std::ostream* os) {
  *os << c.what;
}

class PainterRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(PainterRowTest, PlacesEachCellAtItsRoundedCorner) {
  const RowCase& c = GetParam();
  PainterFixture f;
  f.Put(0, {"123456789A"});
  DrawPitchedSprite(f.t.game, 0, {0, 0, 0, 9}, c.x, 50, c.pitch, 1, c.extent, 0);
  EXPECT_EQ(f.Row(50, c.x0, c.x1), c.colours);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, PainterRowTest,
    ::testing::Values(
        // Size 2.5: extent 2, corners 0, 2, 5, 8, 10, 12, 15, 18, 20, 22 (halves to even), so
        // neighbours overlap by one pixel or only touch; the later cell wins.
        RowCase{"size_2_5", 0, 2.5f, 2.5f, 0, 25, "1122233344556667778899AAA."},
        // Below one pixel several cells share a pixel and the last one painted stays.
        RowCase{"size_0_3", 100, 0.3f, 0.3f, 99, 104, ".259A."},
        // A negative pitch runs the row leftwards: the first cell ends up on the right.
        RowCase{"mirrored", 100, -2, -2, 80, 102, "AAA998877665544332211.."},
        RowCase{"mirrored_positive_extent", 100, -2, 2, 80, 102, "..AAA998877665544332211"},
        // A pitch larger than the extent leaves gaps.
        RowCase{"gaps", 10, 4, 1, 10, 22, "11..22..33..4"}),
    [](const auto& info) { return std::string(info.param.what); });

// The replacement comes before the transparency test.
TEST(SpritePainter, ColourReplacementComesBeforeTheTransparencyTest) {
  struct Case {
    const char* what;
    ColourMap map;
    const char* colours;  // '.' where the cell leaves the background
  };
  const Case cases[] = {
      {"none", ColourMap(), "05D.C4"},
      // The third episode's boss: no cell becomes transparent.
      {"boss_episode_2", ColourMap().Replace(5, 7).Replace(13, 15), "07F.C4"},
      {"to_transparent", ColourMap().Replace(12, 16), "05D..4"},
      {"from_transparent", ColourMap().Replace(16, 9), "05D9C4"},
  };
  for (const Case& c : cases) {
    PainterFixture f;
    f.t.screen().Box(0, 0, 319, 199, 1);
    f.Put(0, {"05D.C4"});
    // Single pixels two apart, so each cell shows on its own.
    DrawPitchedSprite(f.t.game, 0, {0, 0, 0, 5}, 10, 20, 2, 1, 0, 0, &c.map);
    std::string got;  // '.' where the background (1) shows
    for (int k = 0; k < 6; ++k)
      got += "0.23456789ABCDEF"[f.t.Pixel(10 + 2 * k, 20)];
    EXPECT_EQ(got, c.colours) << c.what;
  }
}

TEST(SpritePainter, RowsArePaintedTopDownSoTheLowerCellWins) {
  PainterFixture f;
  f.Put(0, {"2", "3"});
  // Extent 3 at pitch 2: the rows overlap on y 12 and 13; the second row paints over them.
  DrawPitchedSprite(f.t.game, 0, {0, 1, 0, 0}, 40, 10, 1, 2, 0, 3);
  std::string column;
  for (int y = 9; y <= 16; ++y)
    column += ".123456789ABCDEF"[f.t.Pixel(40, y)];
  EXPECT_EQ(column, ".223333.");
}

TEST(SpritePainter, EffectWithNoWidthCollapsesOntoOneColumn) {
  PainterFixture f;
  f.t.state().graphicsAtlas = BuiltInAtlas();
  DrawEffect(f.t.game, 100, 100, 0, 5);
  const PainterFixture::Box b = f.Painted();
  EXPECT_EQ(b.x1, 100);
  EXPECT_EQ(b.x2, 100);
  EXPECT_GT(b.pixels, 0);
}

TEST(SpritePainter, DrawSpriteUsesOneSizeForPitchAndExtent) {
  PainterFixture f;
  f.t.state().graphicsAtlas = BuiltInAtlas();
  DrawSprite(f.t.game, kRockSprite, kStanding10x5, 100, 100, 2.5f);
  PainterFixture g;
  g.t.state().graphicsAtlas = BuiltInAtlas();
  DrawPitchedSprite(g.t.game, kRockSprite, kStanding10x5, 100, 100, 2.5f, 2.5f, 2.5f, 2.5f);
  EXPECT_EQ(f.t.screen().page(0), g.t.screen().page(0));
  // The rock's bottom row is solid and stands on the origin's y: 8 rounded from 100 - 2.5.
  EXPECT_EQ(f.Row(100, 87, 114), ".8888888888888888888888888..");
}

}  // namespace
}  // namespace purnakka
