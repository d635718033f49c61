#include "machine/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace purnakka {
namespace {

// Every recorded game depends on these numbers: a change to the generator, however small, plays
// different games from the same seeds.
TEST(PcgRandomTest, ASeedGivesTheSameFirstNumbersForEver) {
  struct Row {
    std::uint32_t seed;
    std::array<std::uint32_t, 6> bits;
  };
  const Row rows[] = {
      {.seed = 0, .bits = {0xe823a24e, 0x7a7ecbd9, 0x89fd6c06, 0xae646aa8, 0xcd3cf945, 0x6204b303}},
      {.seed = 1, .bits = {0x54352d7f, 0x6ac20236, 0x0768dd4c, 0x75560a43, 0x4065d452, 0x99b2e260}},
      {.seed = 9, .bits = {0xca754749, 0x11ca5888, 0xde26f71d, 0xcff62990, 0x2c8d5cdf, 0x9ed81358}},
      {.seed = 4294967295,
       .bits = {0x64c7a822, 0x46134030, 0x23dd6c91, 0x56bb945e, 0x9e7d208c, 0xfe89833e}},
  };
  for (const Row& row : rows) {
    PcgRandom bits(row.seed);
    PcgRandom numbers(row.seed);
    for (std::uint32_t expected : row.bits) {
      EXPECT_EQ(bits.NextBits(), expected) << "seed " << row.seed;
      // The float is the top 24 bits over 2^24: exact, and below 1.
      EXPECT_EQ(numbers.Next(), static_cast<float>(expected >> 8) / 16777216.0f)
          << "seed " << row.seed;
    }
  }
}

TEST(PcgRandomTest, SeedingAgainStartsTheSequenceAgain) {
  PcgRandom generator(9);
  const float first = generator.Next();
  generator.Next();
  generator.Seed(9);
  EXPECT_EQ(generator.Next(), first);
}

}  // namespace
}  // namespace purnakka
