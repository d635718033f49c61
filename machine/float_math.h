#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

namespace purnakka {

// Every sine, cosine, logarithm and hypotenuse of the game. The float functions of C libraries
// differ in the last place for some arguments; rounded from double they agree, so a seed plays
// the same game natively and in the browser.
inline float Sin(float x) {
  return static_cast<float>(std::sin(static_cast<double>(x)));
}
inline float Cos(float x) {
  return static_cast<float>(std::cos(static_cast<double>(x)));
}
inline float Log(float x) {
  return static_cast<float>(std::log(static_cast<double>(x)));
}
inline float Hypot(float x, float y) {
  return static_cast<float>(std::hypot(static_cast<double>(x), static_cast<double>(y)));
}

// The bits of a float (std::bit_cast, which not every C++ library has yet).
inline std::uint32_t FloatBits(float x) {
  std::uint32_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

}  // namespace purnakka
