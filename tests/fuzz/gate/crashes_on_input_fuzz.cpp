// A planted target that crashes on one input of its corpus.
#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 4 && std::memcmp(data, "boom", 4) == 0) __builtin_trap();
  return 0;
}
