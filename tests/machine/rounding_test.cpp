/*
 * Pins exact results for the two conversions from float to integer, both expected to give 0 for a
 * NaN and to stop at kRoundLimit for values too large.
 */
#include "machine/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace purnakka {
namespace {

TEST(RoundHalfEvenTest, RoundsToNearestWithHalvesToEven) {
  struct Case {
    float value;
    std::int32_t rounded;
  };
  // 0.49999997 is the float just below a half: adding 0.5 in single precision gives exactly 1, so
  // rounding by adding and flooring would fail here.
  const Case cases[] = {
      {0.0f, 0},
      {0.5f, 0},
      {1.5f, 2},
      {2.5f, 2},
      {3.5f, 4},
      {-0.5f, 0},
      {-1.5f, -2},
      {-2.5f, -2},
      {-2.6f, -3},
      {2.4999998f, 2},
      {0.49999997f, 0},
      {-0.49999997f, 0},
      {319.5f, 320},
      {199.5f, 200},
      {8388607.5f, 8388608},
      {4194303.5f, 4194304},  // the largest half below the quick path's limit
      {-4194302.5f, -4194302},
      {1e30f, kRoundLimit},
      {-1e30f, -kRoundLimit},
      {std::numeric_limits<float>::infinity(), kRoundLimit},
      {-std::numeric_limits<float>::infinity(), -kRoundLimit},
      {std::nanf(""), 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
}

TEST(FloorToIntTest, CutsDownAndIsDefinedEverywhere) {
  EXPECT_EQ(FloorToInt(12.9f), 12);
  // Tells a floor from a plain cast, which cuts towards zero and gives 0.
  EXPECT_EQ(FloorToInt(-0.1f), -1);
  EXPECT_EQ(FloorToInt(3.75f), 3);
  EXPECT_EQ(FloorToInt(1e30f), kRoundLimit);
  EXPECT_EQ(FloorToInt(std::nanf("")), 0);
}

}  // namespace
}  // namespace purnakka
