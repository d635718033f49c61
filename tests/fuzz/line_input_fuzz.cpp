// Any typed line: one item or "Redo from start", never a crash; the item comes from the line.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "machine/line_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  auto item = purnakka::ParseLineInputItem(line);
  if (item && (item->size() > line.size() || line.find(*item) == std::string_view::npos)) {
    __builtin_trap();
  }
  return 0;
}
