#pragma once

#include <cstddef>
#include <string>

namespace purnakka {

// Text that a system call writes into a buffer of the room it is given, telling the length
// written, or the whole room when the text was cut off to fit (as Windows' GetModuleFileNameW
// does): asked again with twice the room until the text fits. Empty when the call fails (gives
// 0).
template <typename Char, typename Fill>
std::basic_string<Char> FilledToFit(std::size_t room, Fill fill) {
  std::basic_string<Char> text(room, Char{});
  for (;;) {
    const std::size_t length = fill(text.data(), text.size());
    if (length == 0) return {};
    if (length < text.size()) {
      text.resize(length);
      return text;
    }
    text.resize(text.size() * 2);  // the whole room taken: perhaps cut off
  }
}

}  // namespace purnakka
