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
  std::uint32_t NextBits();
  float Next() override;

 private:
  std::uint64_t state_ = 0;
};

}  // namespace purnakka
