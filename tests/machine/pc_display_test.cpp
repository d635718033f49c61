#include "machine/pc_display.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "machine/font.h"
#include "support/screen_text.h"

namespace purnakka {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

int PixelAt(const PcDisplay& d, int x, int y) {
  return d.page(d.drawPage())[y * kScreenWidth + x];
}

// The bounding box and count of the pixels of colour c; an empty result is all -1.
struct Extent {
  int left = -1, top = -1, right = -1, bottom = -1, count = 0;
  bool operator==(const Extent&) const = default;
};

Extent Painted(const PcDisplay& d, int colour) {
  Extent e;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (PixelAt(d, x, y) != colour) continue;
      if (e.count == 0) e = {x, y, x, y, 0};
      e.left = std::min(e.left, x);
      e.right = std::max(e.right, x);
      e.top = std::min(e.top, y);
      e.bottom = std::max(e.bottom, y);
      ++e.count;
    }
  }
  return e;
}

TEST(PcDisplayBoxTest, IncludesBothCornersRoundsAndClips) {
  struct Case {
    const char* what;
    float x1, y1, x2, y2;
    Extent painted;
  };
  const Case cases[] = {
      {"both corners included", 10, 20, 12, 21, {10, 20, 12, 21, 6}},
      {"corners in either order", 12, 21, 10, 20, {10, 20, 12, 21, 6}},
      {"halves round to even", 2.5f, 3.5f, 4.5f, 4.5f, {2, 4, 4, 4, 3}},
      {"one pixel", 7.4f, 7.6f, 7.4f, 7.6f, {7, 8, 7, 8, 1}},
      {"rows of under a word", 100, 60, 104, 62, {100, 60, 104, 62, 15}},
      {"rows of a word and a bit", 100, 60, 110, 61, {100, 60, 110, 61, 22}},
      {"rows of a few words", 0, 50, 19, 51, {0, 50, 19, 51, 40}},
      {"rows too long for the word fill", 5, 3, 300, 4, {5, 3, 300, 4, 592}},
      {"whole rows", 0, 3, 319, 5, {0, 3, 319, 5, 960}},
      {"clipped, never wrapped", -5, -5, 1, 1, {0, 0, 1, 1, 4}},
      {"clipped at the far edges", 318, 198, 400, 300, {318, 198, 319, 199, 4}},
      {"the full screen", -1e30f, -1e30f, 1e30f, 1e30f, {0, 0, 319, 199, 64000}},
      {"from minus infinity", -kInf, 0, 0, 0, {0, 0, 0, 0, 1}},
      {"wholly off the screen", 320, 0, 400, 10, {}},
      {"far off the screen", 1e30f, 1e30f, kInf, kInf, {}},
      {"a NaN corner draws nothing", std::nanf(""), 0, 10, 10, {}},
  };
  for (const Case& c : cases) {
    PcDisplay d;
    d.Box(c.x1, c.y1, c.x2, c.y2, 5);
    EXPECT_EQ(Painted(d, 5), c.painted) << c.what;
  }
}

TEST(PcDisplayLineTest, IncludesBothEndsAndClips) {
  struct Case {
    const char* what;
    float x1, y1, x2, y2;
    Extent painted;
  };
  const Case cases[] = {
      {"horizontal, both ends", 154, 100, 152, 100, {152, 100, 154, 100, 3}},
      {"vertical, both ends", 7, 3, 7, 9, {7, 3, 7, 9, 7}},
      {"a point", 5, 5, 5, 5, {5, 5, 5, 5, 1}},
      {"diagonal", 0, 0, 9, 9, {0, 0, 9, 9, 10}},
      {"shallow", 0, 0, 10, 3, {0, 0, 10, 3, 11}},
      {"to beyond the left edge", 154, 100, -1, 100, {0, 100, 154, 100, 155}},
      {"to beyond the bottom edge", 160, 106, 160, 200, {160, 106, 160, 199, 94}},
      {"across the screen from far away", -1e30f, 50, 1e30f, 50, {0, 50, 319, 50, 320}},
      {"wholly off the screen", -10, -10, -1, -5, {}},
      {"infinite ends", -kInf, -kInf, kInf, kInf, {}},
      {"a NaN end draws nothing", 10, 10, std::nanf(""), 10, {}},
  };
  for (const Case& c : cases) {
    PcDisplay d;
    d.Line(c.x1, c.y1, c.x2, c.y2, 15);
    EXPECT_EQ(Painted(d, 15), c.painted) << c.what;
  }
}

// Every pixel of a line lies where the exact rounding of the ideal line puts it: along the longer
// axis, the other coordinate at y1 + floor((2 (m - x1) dy + dx) / (2 dx)).
TEST(PcDisplayLineTest, EachPixelIsTheExactRoundingOfTheIdealLine) {
  const auto floorDiv = [](std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
  };
  std::mt19937 random(7);
  std::uniform_int_distribution<int> near(-40, 360), far(-100000, 100000);
  for (int i = 0; i < 2000; ++i) {
    auto end = [&] { return static_cast<float>(i % 4 == 0 ? far(random) : near(random)); };
    const float x1 = end(), y1 = end(), x2 = end(), y2 = end();
    PcDisplay d;
    d.Line(x1, y1, x2, y2, 15);
    Page expected{};
    std::int64_t a1 = static_cast<std::int64_t>(x1), b1 = static_cast<std::int64_t>(y1);
    std::int64_t a2 = static_cast<std::int64_t>(x2), b2 = static_cast<std::int64_t>(y2);
    const bool steep = std::llabs(b2 - b1) > std::llabs(a2 - a1);
    if (steep) std::swap(a1, b1), std::swap(a2, b2);
    if (a1 > a2) std::swap(a1, a2), std::swap(b1, b2);
    for (std::int64_t m = a1; m <= a2; ++m) {
      const std::int64_t n =
          a2 == a1 ? b1 : b1 + floorDiv(2 * (m - a1) * (b2 - b1) + (a2 - a1), 2 * (a2 - a1));
      const std::int64_t x = steep ? n : m, y = steep ? m : n;
      if (x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight) {
        expected[y * kScreenWidth + x] = 15;
      }
    }
    ASSERT_EQ(d.page(0), expected) << "line " << x1 << "," << y1 << " to " << x2 << "," << y2;
  }
}

TEST(PcDisplayPointTest, RoundsAndDropsWhatIsOffTheScreen) {
  PcDisplay d;
  d.Point(10.5f, 11.5f, 4);  // halves to even: (10, 12)
  d.Point(-0.6f, 3, 4);      // rounds to -1: off the screen
  d.Point(kInf, 3, 4);
  d.Point(std::nanf(""), 3, 4);
  EXPECT_EQ(Painted(d, 4), (Extent{10, 12, 10, 12, 1}));
}

TEST(PcDisplayPageTest, DrawsOnTheChosenPageAndClearsOnlyIt) {
  PcDisplay d;
  d.SelectPage(1, 0);
  d.Box(0, 0, 0, 0, 9);
  EXPECT_EQ(d.page(1)[0], 9);
  EXPECT_EQ(d.page(0)[0], 0);
  EXPECT_EQ(d.shown()[0], 0);
  d.SelectPage(0, 1);
  EXPECT_EQ(d.shown()[0], 9);
  d.Box(1, 0, 1, 0, 3);
  d.Locate(10, 10);
  d.Clear();
  EXPECT_EQ(d.page(0)[1], 0);
  EXPECT_EQ(d.page(1)[0], 9);
  EXPECT_EQ(d.cursorRow(), 1);
  EXPECT_EQ(d.cursorColumn(), 1);
}

// The zeros of a clear are written as late as the first drawing: whatever comes first, nothing of
// the page before the clear shows, and the other page keeps its picture.
TEST(PcDisplayPageTest, NothingOfAClearedPictureShowsWhateverIsDrawnFirst) {
  struct Case {
    const char* what;
    void (*draw)(PcDisplay&);
    int painted;  // pixels of colour 5 afterwards
  };
  const Case cases[] = {
      {"nothing", [](PcDisplay&) {}, 0},
      {"a whole-width box from the top", [](PcDisplay& d) { d.Box(0, 0, 319, 9, 5); }, 3200},
      {"a whole-width box lower down", [](PcDisplay& d) { d.Box(0, 100, 319, 109, 5); }, 3200},
      {"whole-width boxes down the page, overlapping",
       [](PcDisplay& d) {
         d.Box(0, 0, 319, 59, 5);
         d.Box(0, 59, 319, 120, 5);
         d.Box(0, 150, 319, 199, 5);
       },
       (121 + 50) * 320},
      {"a narrow box", [](PcDisplay& d) { d.Box(10, 50, 20, 60, 5); }, 121},
      {"a box below a whole-width one",
       [](PcDisplay& d) {
         d.Box(0, 0, 319, 9, 5);
         d.Box(0, 20, 9, 29, 5);
       },
       3300},
      {"a point", [](PcDisplay& d) { d.Point(5, 150, 5); }, 1},
      {"a line", [](PcDisplay& d) { d.Line(0, 0, 319, 199, 5); }, 320},
      {"a character",
       [](PcDisplay& d) {
         d.Locate(20, 3);
         d.SetColour(5);
         d.Print("\xDB");  // the full block
       },
       64},
      {"a copied run",
       [](PcDisplay& d) {
         const std::uint8_t colours[kScreenWidth] = {5, 5, 5, 5};
         const PcDisplay::Span span{0, 3};
         d.CopyBand(180, 181, colours, &span, 1);
       },
       8},
  };
  for (const Case& c : cases) {
    PcDisplay d;
    d.SelectPage(1, 1);
    d.Box(0, 0, 319, 199, 7);
    d.SelectPage(0, 1);
    d.Box(0, 0, 319, 199, 9);
    d.Clear();
    c.draw(d);
    EXPECT_EQ(Painted(d, 9).count, 0) << c.what;
    EXPECT_EQ(Painted(d, 5).count, c.painted) << c.what;
    EXPECT_EQ(Painted(d, 0).count, kScreenWidth * kScreenHeight - c.painted) << c.what;
    d.SelectPage(1, 0);
    EXPECT_EQ(Painted(d, 7).count, kScreenWidth * kScreenHeight) << c.what;
  }
}

TEST(PcDisplayTextTest, EachCharacterPaintsItsWholeCell) {
  PcDisplay d;
  d.Box(0, 0, 319, 199, 2);  // everything green underneath
  d.SetColour(12);
  d.Locate(3, 5);
  d.Print("A");
  const auto& glyph = VgaGlyph('A');
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const int expected = (glyph[y] & (0x80 >> x)) ? 12 : 0;
      ASSERT_EQ(PixelAt(d, 32 + x, 16 + y), expected) << x << "," << y;
    }
  }
  EXPECT_EQ(PixelAt(d, 40, 16), 2);  // the next cell is untouched
  EXPECT_EQ(d.cursorRow(), 3);
  EXPECT_EQ(d.cursorColumn(), 6);
}

TEST(PcDisplayTextTest, ColourStaysInForceAndLinesEnd) {
  PcDisplay d;
  d.SetColour(11);
  d.Locate(2, 39);
  d.Print("abc");  // runs past column 40 onto the next row
  EXPECT_EQ(d.cursorRow(), 3);
  EXPECT_EQ(d.cursorColumn(), 2);
  d.EndLine();
  EXPECT_EQ(d.cursorRow(), 4);
  EXPECT_EQ(d.cursorColumn(), 1);
  d.Print("\x84");  // ä of code page 437, in the colour still in force
  EXPECT_EQ(d.colour(), 11);
  EXPECT_EQ(Painted(d, 11).top >= 8, true);
  EXPECT_NE(Painted(d, 11).count, 0);
  d.Locate(25, 1);
  d.EndLine();  // no scrolling: the last row stays the last row
  EXPECT_EQ(d.cursorRow(), 25);
}

// Backspace steps back one cell and blanks it; from column 1 it goes to the end of the row
// above; at the top-left corner nothing moves.
TEST(PcDisplayTextTest, BackSpaceBlanksTheCellBefore) {
  const std::string row40 = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN";
  struct Case {
    const char* name;
    int row, column;  // where the text is printed; Backspace follows where it ends
    std::string text;
    std::string rowAfter;  // the text row read back
    int cursorRow, cursorColumn;
  };
  const Case cases[] = {
      {"mid-row", 5, 10, "abcd", "         abc", 5, 13},
      // The text fills row 4 and leaves the cursor at column 1 of row 5.
      {"from column 1 to the row above", 4, 1, row40, row40.substr(0, 39), 4, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PcDisplay d;
    d.Locate(c.row, c.column);
    d.Print(c.text);
    d.BackSpace();
    EXPECT_EQ(testing::TextAt(d.page(d.drawPage()), c.row, 1), c.rowAfter);
    EXPECT_EQ(d.cursorRow(), c.cursorRow);
    EXPECT_EQ(d.cursorColumn(), c.cursorColumn);
  }
  SCOPED_TRACE("at the top-left corner");
  PcDisplay d;
  d.Print("x");
  d.Locate(1, 1);
  d.BackSpace();
  EXPECT_EQ(testing::TextAt(d.page(d.drawPage()), 1, 1), "x");
  EXPECT_EQ(d.cursorRow(), 1);
  EXPECT_EQ(d.cursorColumn(), 1);
}

TEST(PcDisplayTextTest, GlyphsComeFromTheVgaFont) {
  // A few shapes any VGA font has: a blank space, a full block, the two Finnish letters.
  const std::array<std::uint8_t, 8> blank{};
  EXPECT_EQ(VgaGlyph(' '), blank);
  for (std::uint8_t row : VgaGlyph(0xDB))
    EXPECT_EQ(row, 0xFF);
  EXPECT_NE(VgaGlyph(0x84), VgaGlyph('a'));
  EXPECT_NE(VgaGlyph(0x94), VgaGlyph('o'));
  EXPECT_NE(VgaGlyph('A'), blank);
}

}  // namespace
}  // namespace purnakka
