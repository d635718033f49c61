#pragma once

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace purnakka {

// A whole number in [low, high], written plainly; nothing for anything else.
template <typename Whole>
std::optional<Whole> ParseWhole(const std::string& text, Whole low, Whole high) {
  Whole value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

// A finite number in [low, high]; nothing for anything else.
inline std::optional<double> ParseNumber(const std::string& text, double low, double high) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(value) || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

}  // namespace purnakka
