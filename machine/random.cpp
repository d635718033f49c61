/*
 * Steps a 64-bit state by multiplication and addition modulo 2^64, and mixes the state from before
 * each step into 32 output bits.
 */
#include "machine/random.h"

namespace purnakka {
namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
}  // namespace

void PcgRandom::Seed(std::uint32_t seed) {
  state_ = 0;
  NextBits();
  state_ += seed;
  NextBits();
}

std::uint32_t PcgRandom::NextBits() {
  const std::uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
  const auto rotation = static_cast<std::uint32_t>(old >> 59);
  // The mask turns a left shift of 32, undefined in C++, into 0 when rotation is 0.
  return (xorshifted >> rotation) | (xorshifted << ((32 - rotation) & 31));
}

float PcgRandom::Next() {
  return static_cast<float>(NextBits() >> 8) * (1.0f / 16777216.0f);
}

}  // namespace purnakka
