#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace purnakka {

// The bits of a float (std::bit_cast, which not every C++ library has yet).
inline std::uint32_t FloatBits(float x) {
  std::uint32_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

// Every sine, cosine, logarithm and hypotenuse of the game. The float functions of C libraries
// differ in the last place for some arguments; rounded from double they agree, so a seed plays
// the same game natively, in the browser and on Windows.
inline float Sin(float x) {
  return static_cast<float>(std::sin(static_cast<double>(x)));
}
inline float Cos(float x) {
  return static_cast<float>(std::cos(static_cast<double>(x)));
}
inline float Log(float x) {
  return static_cast<float>(std::log(static_cast<double>(x)));
}
// The float nearest the exact hypotenuse (halves to even), from operations that IEEE arithmetic
// rounds the same on every machine: no C library's hypot (Windows has its own) decides a frame.
inline float Hypot(float x, float y) {
  double a = std::fabs(static_cast<double>(x));
  double b = std::fabs(static_cast<double>(y));
  if (std::isinf(a) || std::isinf(b)) return INFINITY;  // even beside a NaN, as hypot says
  if (std::isnan(a) || std::isnan(b)) return NAN;
  if (a < b) std::swap(a, b);
  // The squares of floats are exact in double; their sum is s + e exactly.
  const double aa = a * a;
  const double bb = b * b;
  const double s = aa + bb;
  const double e = bb - (s - aa);
  const double d = std::sqrt(s);
  const float r = static_cast<float>(d);
  const double rd = r;
  if (d == rd || std::isinf(r)) return r;
  // Within a few units of d's last place of the midpoint between two floats, rounding d may
  // round the wrong way: the exact sum decides there. m * m is exact (25 bits squared) and
  // s - m * m too (the two are that close).
  const float other = std::nextafter(r, d > rd ? INFINITY : 0.0f);
  const double m = (rd + static_cast<double>(other)) / 2;
  if (std::fabs(d - m) > d * 0x1p-49) return r;
  const double above = (s - m * m) + e;  // its sign is that of the exact sum's
  const float low = std::min(r, other);
  const float high = std::max(r, other);
  if (above > 0) return high;
  if (above < 0) return low;
  return (FloatBits(low) & 1) == 0 ? low : high;
}

}  // namespace purnakka
