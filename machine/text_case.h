#pragma once

#include <string>
#include <string_view>

namespace purnakka {

// Capitals the way the game makes them: a to z become A to Z, every other byte stays.
inline std::string ToCapitals(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

}  // namespace purnakka
