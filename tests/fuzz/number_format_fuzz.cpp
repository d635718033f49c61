// Every float has a written form of at most 13 characters that reads back to a number that is
// written the same way.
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
  if (purnakka::FormatNumber(back) != written) __builtin_trap();
  return 0;
}
