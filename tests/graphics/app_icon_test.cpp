#include "graphics/app_icon.h"

#include <gtest/gtest.h>

#include <algorithm>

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

}  // namespace
}  // namespace purnakka
