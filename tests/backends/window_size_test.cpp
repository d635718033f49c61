#include "backends/window_size.h"

#include <gtest/gtest.h>

namespace purnakka {
namespace {

struct FitCase {
  WindowSize wanted;
  WindowSize usable;
  WindowSize fitted;
};

class FitWindowSizeTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitWindowSizeTest, KeepsTheShapeInsideTheUsableArea) {
  const FitCase& c = GetParam();
  // The smallest window shows the picture at its own size, in the same shape.
  const WindowSize smallest{320, 320 * c.wanted.height / c.wanted.width};
  EXPECT_EQ(FitWindowSize(c.wanted, c.usable, smallest), c.fitted);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, FitWindowSizeTest,
    ::testing::Values(
        // Room enough: the size asked for.
        FitCase{{960, 720}, {1920, 1050}, {960, 720}},
        FitCase{{1920, 1440}, {1920, 1440}, {1920, 1440}},
        // Too tall for a wide screen less its panel: the height decides, in 4 x 3 steps.
        FitCase{{5120, 3840}, {1920, 1050}, {1400, 1050}},
        FitCase{{5120, 3840}, {1920, 1053}, {1404, 1053}},
        // Too wide for a narrow one: the width decides.
        FitCase{{5120, 3840}, {1000, 1900}, {1000, 750}},
        // Unstretched pictures keep 8 x 5.
        FitCase{{5120, 3200}, {1920, 1050}, {1680, 1050}},
        // A display smaller than the smallest window: the smallest.
        FitCase{{1280, 960}, {300, 200}, {320, 240}},
        FitCase{{1280, 800}, {300, 200}, {320, 200}}));

}  // namespace
}  // namespace purnakka
