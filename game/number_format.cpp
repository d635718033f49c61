#include "game/number_format.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace purnakka {
namespace {

constexpr int kSignificantDigits = 7;
constexpr int kFixedLimit = 7;

// A whole number in base 10^9 limbs, lowest first: enough for the exact expansion of any float.
class BigWhole {
 public:
  explicit BigWhole(std::uint32_t value) { limbs_.push_back(value); }

  void MultiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
      limb = static_cast<std::uint32_t>(product % kBase);
      carry = product / kBase;
    }
    while (carry > 0) {
      limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
      carry /= kBase;
    }
  }

  std::string Digits() const {
    std::string digits = std::to_string(limbs_.back());
    for (auto it = limbs_.rbegin() + 1; it != limbs_.rend(); ++it) {
      const std::string part = std::to_string(*it);
      digits.append(9 - part.size(), '0');
      digits += part;
    }
    return digits;
  }

 private:
  static constexpr std::uint64_t kBase = 1000000000;
  std::vector<std::uint32_t> limbs_;
};

// The exact decimal expansion of a positive finite float: digits times 10^exponent.
void ExactDecimal(float magnitude, std::string& digits, int& exponent) {
  int binaryExponent = 0;
  const float fraction = std::frexp(magnitude, &binaryExponent);
  auto mantissa = static_cast<std::uint32_t>(std::ldexp(fraction, 24));
  binaryExponent -= 24;
  BigWhole whole(mantissa);
  exponent = 0;
  if (binaryExponent >= 0) {
    for (int i = 0; i < binaryExponent; ++i)
      whole.MultiplyBy(2);
  } else {
    // m * 2^-k = m * 5^k / 10^k
    for (int i = 0; i < -binaryExponent; ++i)
      whole.MultiplyBy(5);
    exponent = binaryExponent;
  }
  digits = whole.Digits();
}

}  // namespace

std::string FormatNumber(float value) {
  const char sign = std::signbit(value) && value != 0 && !std::isnan(value) ? '-' : ' ';
  const float whole = std::fabs(value);
  if (whole < 1e7f && whole == std::floor(whole)) {
    // A whole number of at most seven digits, as the counts on the status line are: its digits
    // as they are, written straight into the text.
    char text[8];
    int at = sizeof text;
    auto rest = static_cast<std::uint32_t>(whole);
    do {
      text[--at] = static_cast<char>('0' + rest % 10);
      rest /= 10;
    } while (rest > 0);
    text[--at] = sign;
    return std::string(text + at, sizeof text - static_cast<std::size_t>(at));
  }
  std::string out(1, sign);
  // The record keeps only finite numbers; what the game cannot hold is written as the nearest
  // number that it can.
  if (std::isnan(value)) return " 0";
  float magnitude = std::fabs(value);
  if (std::isinf(magnitude)) magnitude = FLT_MAX;
  if (magnitude == 0) return out + "0";

  std::string digits;
  int exponent = 0;  // power of ten of the last digit
  if (magnitude < 16777216.0f && magnitude == std::floor(magnitude)) {
    // A whole number below 2^24, as the counts on the status line are: its digits are exact.
    digits = std::to_string(static_cast<std::uint32_t>(magnitude));
  } else {
    ExactDecimal(magnitude, digits, exponent);
  }
  if (static_cast<int>(digits.size()) > kSignificantDigits) {
    const bool roundUp = digits[kSignificantDigits] >= '5';
    exponent += static_cast<int>(digits.size()) - kSignificantDigits;
    digits.resize(kSignificantDigits);
    if (roundUp) {
      int i = kSignificantDigits - 1;
      while (i >= 0 && digits[i] == '9')
        digits[i--] = '0';
      if (i >= 0) {
        ++digits[i];
      } else {
        digits.insert(digits.begin(), '1');  // all nines carry into one more digit
        digits.pop_back();
        ++exponent;
      }
    }
  }
  while (digits.size() > 1 && digits.back() == '0') {
    digits.pop_back();
    ++exponent;
  }
  const int n = static_cast<int>(digits.size());
  const int p = exponent + n;  // digits in front of the decimal point
  if (std::abs(exponent) <= kFixedLimit && p <= kFixedLimit) {
    if (p >= n) {
      out += digits;
      out.append(static_cast<std::size_t>(p - n), '0');
    } else if (p > 0) {
      out += digits.substr(0, static_cast<std::size_t>(p));
      out += '.';
      out += digits.substr(static_cast<std::size_t>(p));
    } else {
      out += '.';
      out.append(static_cast<std::size_t>(-p), '0');
      out += digits;
    }
    return out;
  }
  out += digits[0];
  if (n > 1) {
    out += '.';
    out += digits.substr(1);
  }
  const int shown = exponent + n - 1;
  out += 'E';
  out += shown < 0 ? '-' : '+';
  const std::string power = std::to_string(std::abs(shown));
  if (power.size() < 2) out += '0';
  out += power;
  return out;
}

}  // namespace purnakka
