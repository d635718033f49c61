// Every float has a written form of at most 13 characters that reads back within the seven
// significant digits it keeps, and exactly for whole numbers of up to seven digits.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game/number_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  float value;
  std::memcpy(&value, data, 4);
  const std::string written = purnakka::FormatNumber(value);
  if (written.empty() || written.size() > 13 || (written[0] != ' ' && written[0] != '-')) {
    __builtin_trap();
  }
  if (!std::isfinite(value)) return 0;
  std::string text = written.substr(1);
  if (written[0] == '-') text = "-" + text;
  const float back = std::strtof(text.c_str(), nullptr);
  const double error = std::fabs(static_cast<double>(back) - value);
  // Half a unit of the seventh digit, and half a unit in the last place of the float it is read
  // into: relative for normal floats, but absolute (2^-149) among the subnormals.
  const float larger = std::fmax(std::fabs(value), std::fabs(back));
  const double lastPlace = std::ldexp(1.0, std::max(std::ilogb(larger), FLT_MIN_EXP - 1) - 23);
  if (error > std::fabs(static_cast<double>(value)) * 5e-7 + lastPlace / 2) __builtin_trap();
  if (value == std::trunc(value) && std::fabs(value) < 1e7f && back != value) __builtin_trap();
  return 0;
}
