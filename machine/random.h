#pragma once

#include <cstdint>

namespace purnakka {

// Where the game's uniform numbers in [0, 1) come from. Tests put a scripted source in place.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual float Next() = 0;
};

// The port's own generator, the same on every machine: PCG32 (64-bit state, XSH-RR output),
// whose top 24 output bits make the float, so every value is exact and below 1.
class PcgRandom final : public RandomSource {
 public:
  explicit PcgRandom(std::uint32_t seed = 0) { Seed(seed); }
  void Seed(std::uint32_t seed);
  // In the header: a frame draws a hundred numbers or more, one step of the state each.
  std::uint32_t NextBits() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
    const auto rotation = static_cast<std::uint32_t>(old >> 59);
    return (xorshifted >> rotation) | (xorshifted << ((32 - rotation) & 31));
  }
  float Next() override { return static_cast<float>(NextBits() >> 8) * (1.0f / 16777216.0f); }

 private:
  static constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
  static constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
  std::uint64_t state_ = 0;
};

}  // namespace purnakka
