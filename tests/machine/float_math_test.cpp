#include "machine/float_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace purnakka {
namespace {

// The angles the game takes sines and cosines of, computed as the game computes them: the level
// and boss intros' scene frames 0..720 in steps of 4 degrees, their doubles for the spinning
// digit, and the revolver's flash over its cooldown.
std::vector<float> GameAngles() {
  constexpr float kDegToRad = 0.01745f;
  std::vector<float> angles;
  for (float sceneFrame = 0; sceneFrame <= 720; sceneFrame += 4) {
    const float a = sceneFrame * kDegToRad;
    angles.push_back(a);
    angles.push_back(2 * a);
  }
  for (float cd = 0; cd <= 30; cd += 1)
    angles.push_back(18 * cd * kDegToRad);
  return angles;
}

std::uint64_t HashBits(std::uint64_t hash, float value) {
  const std::uint32_t bits = FloatBits(value);
  for (int shift = 0; shift < 32; shift += 8) {
    hash ^= (bits >> shift) & 0xFF;
    hash *= 1099511628211ULL;  // FNV-1a
  }
  return hash;
}

// Every result bit of the game's sines and cosines, pinned: the native and the browser build
// must both give exactly these, or a recorded game could draw a pixel elsewhere.
TEST(FloatMathTest, GameAnglesGiveThePinnedBits) {
  std::uint64_t hash = 1469598103934665603ULL;
  for (float angle : GameAngles()) {
    hash = HashBits(hash, Sin(angle));
    hash = HashBits(hash, Cos(angle));
  }
  EXPECT_EQ(hash, 0x59be3d1ed2f62d01ULL);
}

// Angles of the game where the float functions of two C libraries disagree in the last place.
TEST(FloatMathTest, AnglesWhereLibrariesDifferGiveTheRoundedBits) {
  struct Case {
    float angle;
    std::uint32_t sinBits;
    std::uint32_t cosBits;
  };
  const Case cases[] = {
      {0.0f, 0x00000000u, 0x3f800000u},        {1.8147999f, 0x3f786abau, 0xbe77633fu},
      {2.3033998f, 0x3f3e51cdu, 0xbf2b36f6u},  {3.35039997f, 0xbe5444b0u, 0xbf7a707bu},
      {15.4955997f, 0x3e57d454u, 0xbf7a3fc4u}, {18.5667992f, 0xbe8ed99cu, 0x3f75d590u},
      {1.5704999f, 0x3f7fffffu, 0x399b6a22u},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FloatBits(Sin(c.angle)), c.sinBits) << c.angle;
    EXPECT_EQ(FloatBits(Cos(c.angle)), c.cosBits) << c.angle;
  }
}

// Distances as the autopilot measures them (differences of screen positions, whole and
// fractional), pinned bit for bit: every build, the Windows one under any C library included,
// gives exactly these.
TEST(FloatMathTest, GameDistancesGiveThePinnedBits) {
  std::uint64_t hash = 1469598103934665603ULL;
  for (float x = -320; x <= 320; x += 1.37f) {
    for (float y = -200; y <= 200; y += 0.83f)
      hash = HashBits(hash, Hypot(x, y));
  }
  EXPECT_EQ(hash, 0xdb5eb9a83f7b0ee6ULL);
}

TEST(FloatMathTest, HypotEdges) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kMax = std::numeric_limits<float>::max();
  constexpr float kTiny = std::numeric_limits<float>::denorm_min();
  struct Case {
    float x, y, expected;
  };
  const Case cases[] = {
      {0, 0, 0},
      {3, 4, 5},
      {-3, 4, 5},
      {kTiny, 0, kTiny},
      {kMax, 0, kMax},
      {kMax, kMax, kInf},
      {kInf, kNaN, kInf},
      {kNaN, -kInf, kInf},
      // An exact half between two floats (9003000.5, as 9003000^2 + 3000.5^2 is its square)
      // goes to the even one.
      {9003000, 3000.5f, 9003000},
      {3000.5f, -9003000, 9003000},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FloatBits(Hypot(c.x, c.y)), FloatBits(c.expected)) << c.x << " " << c.y;
  EXPECT_TRUE(std::isnan(Hypot(kNaN, 1)));
}

// The nearest float to the exact hypotenuse, against a wider computation, over fixed random
// legs of every size.
TEST(FloatMathTest, HypotIsTheNearestFloat) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> mantissa(1, 2);
  std::uniform_int_distribution<int> exponent(-60, 60);
  for (int i = 0; i < 200000; ++i) {
    const float x = std::ldexp(mantissa(random), exponent(random));
    const float y = std::ldexp(mantissa(random), exponent(random) / 8 + std::ilogb(x));
    const long double wide =
        std::sqrt(static_cast<long double>(x) * x + static_cast<long double>(y) * y);
    ASSERT_EQ(FloatBits(Hypot(x, y)), FloatBits(static_cast<float>(wide))) << x << " " << y;
  }
}

}  // namespace
}  // namespace purnakka
