/*
 * Scales a patterned page into 32-bit pixel buffers and compares the result with colours worked
 * out from the palette. Scaled does the common work: it builds a scaler, sizes it, then scales,
 * and can hand back the rectangle the picture covers. The tests go from exact multiples through
 * sizes that need blending to shapes that leave bars.
 */
#include "backends/page_scaler.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "machine/palette.h"

namespace purnakka {
namespace {

std::uint32_t Colour(int index) {
  const Rgb& c = kPalette[index];
  return 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

// A page of stripes and checks, so that every neighbour differs.
Page TestPage() {
  Page page;
  // A step right adds 3 and a step down 5, modulo 16, so neighbours along either axis cannot be
  // equal.
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      page[y * kScreenWidth + x] = (x * 3 + y * 5) % 16;
  return page;
}

std::vector<std::uint32_t> Scaled(const Page& page, int width, int height, bool aspect,
                                  PageScaler::Rect* picture = nullptr) {
  PageScaler scaler(16, 8, 0, 0xFF000000u);
  scaler.Resize(width, height, aspect);
  // The filler is neither black nor opaque, so a bar pixel that was never written fails the
  // checks. The pitch passed below is in bytes, four for each pixel.
  std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * height, 0x12345678u);
  scaler.Scale(page, out.data(), width * 4);
  if (picture) *picture = scaler.picture();
  return out;
}

TEST(PageScalerTest, WholeMultiplesRepeatPixelsExactly) {
  struct Case {
    int width, height;
    bool aspect;
    int factorX, factorY;
  };
  const Case cases[] = {{1600, 1200, true, 5, 6}, {640, 400, false, 2, 2}, {320, 200, false, 1, 1}};
  const Page page = TestPage();
  for (const Case& c : cases) {
    const auto out = Scaled(page, c.width, c.height, c.aspect);
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        // ASSERT stops at the first wrong pixel; the largest case alone has 1,920,000.
        ASSERT_EQ(out[y * c.width + x],
                  Colour(page[(y / c.factorY) * kScreenWidth + x / c.factorX]))
            << c.width << "x" << c.height << " at " << x << "," << y;
      }
    }
  }
}

TEST(PageScalerTest, OtherSizesBlendOnlyAlongTheAxisThatNeedsIt) {
  // 960 x 720: three times across exactly; 200 lines up to 800 and smoothly down to 720.
  const Page page = TestPage();
  const auto out = Scaled(page, 960, 720, true);
  std::set<std::uint32_t> palette;
  for (int i = 0; i < 16; ++i)
    palette.insert(Colour(i));
  int blendedRows = 0;
  for (int y = 0; y < 720; ++y) {
    bool pure = true;
    for (int x = 0; x < 960; ++x) {
      // Across, the three pixels of one page pixel are always the same.
      ASSERT_EQ(out[y * 960 + x], out[y * 960 + (x / 3) * 3]) << x << "," << y;
      // A pixel outside the 16 palette colours can only come from blending, and one is enough to
      // count the row.
      pure = pure && palette.count(out[y * 960 + x]);
    }
    blendedRows += !pure;
  }
  EXPECT_GT(blendedRows, 0);
  EXPECT_LT(blendedRows, 720 / 2);  // most rows are plain copies of a page row
}

TEST(PageScalerTest, KeepsTheShapeWithBlackBars) {
  PageScaler::Rect picture;
  const auto out = Scaled(TestPage(), 1920, 1080, true, &picture);
  // With the aspect on, the shape is 4 x 3: 1080 * 4 / 3 = 1440, and half of the remaining 480
  // goes to each side.
  EXPECT_EQ(picture.width, 1440);
  EXPECT_EQ(picture.height, 1080);
  EXPECT_EQ(picture.x, 240);
  EXPECT_EQ(picture.y, 0);
  EXPECT_EQ(out[0], 0xFF000000u);
  EXPECT_EQ(out[1919], 0xFF000000u);
  EXPECT_EQ(out[240], Colour(0));
  // The last picture column, 240 + 1440 - 1, shows page column 319 unblended.
  EXPECT_EQ(out[1679], Colour((319 * 3) % 16));

  const auto tall = Scaled(TestPage(), 640, 1000, false, &picture);
  // Without the aspect the page stays 8 x 5, so 640 wide gives 400 high, with 300 rows above and
  // below.
  EXPECT_EQ(picture.width, 640);
  EXPECT_EQ(picture.height, 400);
  EXPECT_EQ(picture.y, 300);
  EXPECT_EQ(tall[0], 0xFF000000u);
}

}  // namespace
}  // namespace purnakka
