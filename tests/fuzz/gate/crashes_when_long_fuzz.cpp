// A planted target whose corpus passes but that crashes on any input of 6 bytes or more, which
// the fuzzer makes within a few hundred runs.
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t size) {
  if (size >= 6) __builtin_trap();
  return 0;
}
