/*
 * Sets the generator's starting state so that equal seeds repeat the same numbers.
 */
#include "machine/random.h"

namespace purnakka {

void PcgRandom::Seed(std::uint32_t seed) {
  state_ = 0;
  // From state 0 this step leaves exactly kIncrement.
  NextBits();
  state_ += seed;
  NextBits();
}

}  // namespace purnakka
