#pragma once

#include <cmath>
#include <cstdint>

namespace purnakka {

// Whole numbers far beyond any screen, index or count the game uses; larger values clamp here.
inline constexpr std::int32_t kRoundLimit = 1 << 30;

// Every float-to-whole-number conversion of the game: nearest, halves to the even neighbour
// (2.5 gives 2, 3.5 gives 4). Defined for every input: NaN gives 0, infinities and huge values
// clamp to +-kRoundLimit (far off any screen).
inline std::int32_t RoundHalfEven(float value) {
  // Below 2^22 the float sum with 1.5 * 2^23 lands where floats are whole numbers, and the
  // addition itself rounds half to even (the default rounding, which the game never changes).
  constexpr float kWhole = 12582912.0f;
  if (std::fabs(value) < 4194304.0f) return static_cast<std::int32_t>((value + kWhole) - kWhole);
  if (std::isnan(value)) return 0;
  const double v = value;  // exact; the subtraction below is exact in double
  if (v >= kRoundLimit) return kRoundLimit;
  if (v <= -kRoundLimit) return -kRoundLimit;
  const double below = std::floor(v);
  const double fraction = v - below;
  auto whole = static_cast<std::int32_t>(below);
  if (fraction > 0.5 || (fraction == 0.5 && (whole & 1) != 0)) ++whole;
  return whole;
}

// Floor for the few places that cut a number down (frame numbers, shown minutes).
inline std::int32_t FloorToInt(float value) {
  if (std::isnan(value)) return 0;
  const double v = std::floor(static_cast<double>(value));
  if (v >= kRoundLimit) return kRoundLimit;
  if (v <= -kRoundLimit) return -kRoundLimit;
  return static_cast<std::int32_t>(v);
}

}  // namespace purnakka
