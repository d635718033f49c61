#include "graphics/app_icon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <regex>
#include <string>

#include "machine/palette.h"

#include "graphics/graphics_atlas.h"

namespace purnakka {
namespace {

class AppIconTest : public ::testing::TestWithParam<int> {};

// Crisp and centred: the boss's head fills most of the square, every cell of it a solid block of
// whole pixels in the atlas colour, with an even clear margin around it.
TEST_P(AppIconTest, TheHeadInWholePixelBlocksCentredOnAClearSquare) {
  const int size = GetParam();
  const std::vector<std::uint8_t> icon = DrawAppIcon(size);
  ASSERT_EQ(icon.size(), static_cast<std::size_t>(size * size));
  int left = size, right = -1, top = size, bottom = -1;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (icon[y * size + x] == kTransparent) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  // The head's corner cells (the horn tips) are painted, so its cells span the drawn box.
  const int side = right - left + 1;
  ASSERT_EQ(side % 10, 0);
  ASSERT_EQ(bottom - top + 1, side);
  EXPECT_GE(side * 10, size * 6);
  EXPECT_LE(std::abs(left - (size - 1 - right)), 1);
  EXPECT_LE(std::abs(top - (size - 1 - bottom)), 1);
  const int cell = side / 10;
  const auto& atlas = BuiltInAtlas();
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      ASSERT_EQ(icon[(top + y) * size + left + x],
                atlas[kBossHeadSprite + y / cell * 10 + x / cell])
          << size << " px icon, pixel " << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, AppIconTest, ::testing::ValuesIn(kAppIconSizes));

// The scalable icon is the same pixel art: its rectangles, painted at its own size, give the
// largest PNG icon's picture pixel for pixel, in the palette's colours.
TEST(AppIconSvgTest, PaintedAtItsSizeIsThePngIcon) {
  const std::string svg = DrawAppIconSvg();
  const int side = kAppIconSvgSide;
  ASSERT_NE(svg.find("viewBox=\"0 0 256 256\""), std::string::npos) << svg.substr(0, 200);
  std::vector<std::uint8_t> painted(static_cast<std::size_t>(side * side), kTransparent);
  const std::regex rect(
      "<rect x=\"(\\d+)\" y=\"(\\d+)\" width=\"(\\d+)\" height=\"(\\d+)\" "
      "fill=\"#([0-9a-f]{6})\"/>");
  int rects = 0;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), rect); it != std::sregex_iterator();
       ++it, ++rects) {
    const std::smatch& m = *it;
    int colour = -1;
    for (std::size_t i = 0; i < kPalette.size(); ++i) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "%02x%02x%02x", kPalette[i].r, kPalette[i].g, kPalette[i].b);
      if (m[5] == hex) colour = static_cast<int>(i);
    }
    ASSERT_GE(colour, 0) << "not a colour of the palette: " << m[5];
    const int x0 = std::stoi(m[1]), y0 = std::stoi(m[2]);
    for (int y = y0; y < y0 + std::stoi(m[4]); ++y) {
      for (int x = x0; x < x0 + std::stoi(m[3]); ++x) {
        ASSERT_TRUE(x < side && y < side) << m[0];
        ASSERT_EQ(painted[y * side + x], kTransparent) << "painted twice at " << x << "," << y;
        painted[y * side + x] = static_cast<std::uint8_t>(colour);
      }
    }
  }
  EXPECT_EQ(painted, DrawAppIcon(side));
  // A run of one colour is one rectangle: far fewer than the hundred cells.
  EXPECT_LT(rects, 100);
}

}  // namespace
}  // namespace purnakka
