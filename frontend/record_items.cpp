#include "frontend/record_items.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace purnakka {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Far beyond the exponents a float can hold; keeps the sums below from overflowing.
constexpr std::int64_t kExponentCap = 1000000000;

// The float nearest to a decimal number; false when it lies beyond the float range (huge or too
// small even for the smallest denormal). strtof, because not every C++ library parses floats
// with from_chars; its ERANGE for denormals is not out of range.
bool ReadNearestFloat(const std::string& text, float& value) {
  errno = 0;
  value = std::strtof(text.c_str(), nullptr);
  return errno != ERANGE || (value != 0 && !std::isinf(value));
}

}  // namespace

void RecordItemReader::SkipSpaces() {
  while (!AtEnd() && bytes_[at_] == ' ')
    ++at_;
}

void RecordItemReader::EndItem() {
  SkipSpaces();
  if (AtEnd()) return;
  if (bytes_[at_] == ',') {
    ++at_;
  } else if (bytes_[at_] == '\r') {
    ++at_;
    if (!AtEnd() && bytes_[at_] == '\n') ++at_;
  }
}

std::optional<std::string> RecordItemReader::Text() {
  SkipSpaces();
  if (AtEnd()) return std::nullopt;
  std::string item;
  if (bytes_[at_] == '"') {
    const std::size_t close = bytes_.find('"', at_ + 1);
    const std::size_t end = close == std::string_view::npos ? bytes_.size() : close;
    item = bytes_.substr(at_ + 1, end - at_ - 1);
    at_ = close == std::string_view::npos ? end : end + 1;
  } else {
    while (!AtEnd() && bytes_[at_] != ',' && bytes_[at_] != '\r') {
      if (bytes_[at_] != '\n') item += bytes_[at_];
      ++at_;
    }
    const std::size_t first = item.find_first_not_of(" \t");
    item.erase(0, first == std::string::npos ? item.size() : first);
    while (!item.empty() && item.back() == ' ')
      item.pop_back();
  }
  EndItem();
  return item;
}

std::optional<float> RecordItemReader::Number() {
  const std::optional<std::string> item = NumberItem();
  if (!item) return std::nullopt;
  return ParseRecordNumber(*item);
}

std::optional<std::string> RecordItemReader::NumberItem() {
  // Blanks in front of a number do not count, line feeds and tabs included, so a file with
  // bare LF line ends still reads its numbers in line.
  while (!AtEnd() && (bytes_[at_] == ' ' || bytes_[at_] == '\t' || bytes_[at_] == '\n'))
    ++at_;
  if (AtEnd()) return std::nullopt;
  std::string item;
  while (!AtEnd() && bytes_[at_] != ' ' && bytes_[at_] != ',' && bytes_[at_] != '\r') {
    if (bytes_[at_] != '\n') item += bytes_[at_];
    ++at_;
  }
  EndItem();
  return item;
}

bool IsRecordNumber(std::string_view item) {
  std::size_t i = 0;
  const auto digits = [&] {
    const std::size_t from = i;
    while (i < item.size() && IsDigit(item[i]))
      ++i;
    return i > from;
  };
  if (i < item.size() && (item[i] == '+' || item[i] == '-')) ++i;
  bool whole = digits();
  if (i < item.size() && item[i] == '.') {
    ++i;
    whole = digits() || whole;
  }
  if (!whole) return false;
  if (i < item.size() && (item[i] == 'E' || item[i] == 'e' || item[i] == 'D' || item[i] == 'd')) {
    ++i;
    if (i < item.size() && (item[i] == '+' || item[i] == '-')) ++i;
    if (!digits()) return false;
  }
  return i == item.size();
}

float ParseRecordNumber(std::string_view item) {
  std::size_t i = 0;
  while (i < item.size() && (item[i] == ' ' || item[i] == '\t'))
    ++i;
  bool negative = false;
  if (i < item.size() && (item[i] == '+' || item[i] == '-')) negative = item[i++] == '-';

  // The value is digits x 10^power, the digits without leading zeros.
  std::string digits;
  std::int64_t power = 0;
  bool sawDigit = false;
  bool sawPoint = false;
  for (; i < item.size(); ++i) {
    const char c = item[i];
    if (IsDigit(c)) {
      sawDigit = true;
      if (sawPoint) --power;
      if (c != '0' || !digits.empty()) digits += c;
    } else if (c == '.' && !sawPoint) {
      sawPoint = true;
    } else {
      break;
    }
  }
  if (!sawDigit) return 0;

  if (i < item.size() && (item[i] == 'E' || item[i] == 'e' || item[i] == 'D' || item[i] == 'd')) {
    std::size_t j = i + 1;
    bool exponentNegative = false;
    if (j < item.size() && (item[j] == '+' || item[j] == '-')) exponentNegative = item[j++] == '-';
    if (j < item.size() && IsDigit(item[j])) {
      std::int64_t exponent = 0;
      for (; j < item.size() && IsDigit(item[j]); ++j) {
        if (exponent < kExponentCap) exponent = exponent * 10 + (item[j] - '0');
      }
      power += exponentNegative ? -exponent : exponent;
    }
  }

  while (!digits.empty() && digits.back() == '0') {
    digits.pop_back();
    ++power;
  }
  if (digits.empty()) return 0;
  // The value lies in [10^(magnitude-1), 10^magnitude).
  const std::int64_t magnitude = power + static_cast<std::int64_t>(digits.size());
  float value = 0;
  if (magnitude > 40) {
    value = FLT_MAX;
  } else if (magnitude < -50) {
    value = 0;
  } else {
    const std::string exact = digits + "e" + std::to_string(power);
    if (!ReadNearestFloat(exact, value)) value = magnitude > 0 ? FLT_MAX : 0;
    if (value > FLT_MAX) value = FLT_MAX;
  }
  return negative ? -value : value;
}

std::string RecordTextItem(std::string_view text) {
  const bool readsBackPlain = text.find_first_of(",\r\n") == std::string_view::npos &&
                              (text.empty() || (text.front() != ' ' && text.front() != '\t' &&
                                                text.front() != '"' && text.back() != ' '));
  if (readsBackPlain) return std::string(text);
  // A comma, a line end or blanks at the ends survive only inside quotes.
  std::string quoted = "\"";
  for (char c : text) {
    // A quoted text ends at the next quote, so a quote inside one cannot be stored; the line
    // input never gives such a text.
    quoted += c == '"' ? '\'' : c;
  }
  quoted += '"';
  return quoted;
}

}  // namespace purnakka
