// Any bytes as Data.dat: the eleven items are taken or the file is found short, never a crash;
// and what the writer makes of them reads back as the same record: the same texts, and numbers
// as the value of their seven-digit written form (as a correctly rounding parser reads it).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "frontend/record_items.h"
#include "game/number_format.h"

namespace {

// The order of Data.dat: a text, eight numbers, a text, a number.
constexpr bool kIsText[11] = {true,  false, false, false, false, false,
                              false, false, false, true,  false};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  purnakka::RecordItemReader reader(std::string_view(reinterpret_cast<const char*>(data), size));
  std::string texts[11];
  float numbers[11] = {};
  for (int i = 0; i < 11; ++i) {
    if (kIsText[i]) {
      std::optional<std::string> text = reader.Text();
      if (!text) return 0;  // "Input past end of file"
      texts[i] = *text;
    } else {
      std::optional<float> number = reader.Number();
      if (!number) return 0;
      numbers[i] = *number;
    }
  }
  std::string written;
  for (int i = 0; i < 11; ++i) {
    written +=
        kIsText[i] ? purnakka::RecordTextItem(texts[i]) : purnakka::FormatNumber(numbers[i]) + " ";
    written += "\r\n";
  }
  purnakka::RecordItemReader again(written);
  for (int i = 0; i < 11; ++i) {
    if (kIsText[i]) {
      std::optional<std::string> text = again.Text();
      if (!text) __builtin_trap();
      // A double quote cannot live inside a quoted text; every other text comes back whole.
      if (texts[i].find('"') == std::string::npos && *text != texts[i]) __builtin_trap();
    } else {
      std::optional<float> number = again.Number();
      std::string form = purnakka::FormatNumber(numbers[i]);
      if (form[0] == ' ') form.erase(0, 1);
      if (!number || *number != std::strtof(form.c_str(), nullptr)) __builtin_trap();
    }
  }
  return 0;
}
