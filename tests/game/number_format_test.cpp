#include "game/number_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace purnakka {
namespace {

struct FormatCase {
  float value;
  const char* written;  // FormatNumber followed by the one space every caller writes
};

void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << c.value << " as \"" << c.written << '"';
}

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, WritesTheGamesNumberForm) {
  EXPECT_EQ(FormatNumber(GetParam().value) + " ", GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, FormatNumberTest,
    ::testing::Values(
        // The examples of the game's number form.
        FormatCase{0, " 0 "}, FormatCase{12345, " 12345 "}, FormatCase{-1, "-1 "},
        FormatCase{200.0f / 3.0f, " 66.66666 "}, FormatCase{12.508333f, " 12.50833 "},
        FormatCase{0.5f, " .5 "}, FormatCase{0.05f, " .05 "}, FormatCase{1234567, " 1234567 "},
        FormatCase{12345678, " 1.234568E+07 "}, FormatCase{10000000, " 1E+07 "},
        FormatCase{0.0000001f, " .0000001 "}, FormatCase{0.00000015f, " 1.5E-07 "},
        // An eighth digit of exactly 5 rounds up (these floats hold it exactly).
        FormatCase{16777215, " 1.677722E+07 "}, FormatCase{12345685, " 1.234569E+07 "},
        FormatCase{8388607.5f, " 8388608 "},
        // The exact value decides: this float is 0.0012345674913..., so its 8th digit is 4.
        FormatCase{1.2345675e-3f, " 1.234567E-03 "},
        // All nines carry into one more digit.
        FormatCase{9.999999682655225e-23f, " 1E-22 "}, FormatCase{-0.0f, " 0 "},
        FormatCase{100.25f, " 100.25 "}, FormatCase{FLT_MAX, " 3.402823E+38 "},
        FormatCase{-FLT_MAX, "-3.402823E+38 "}, FormatCase{1e-45f, " 1.401298E-45 "},
        FormatCase{-12.9f, "-12.9 "}, FormatCase{INFINITY, " 3.402823E+38 "},
        FormatCase{NAN, " 0 "},
        // Whole numbers, the counts of the status line: trailing zeros, and eight digits.
        FormatCase{3, " 3 "}, FormatCase{100, " 100 "}, FormatCase{-2000000, "-2000000 "},
        FormatCase{9999999, " 9999999 "}, FormatCase{-9999999, "-9999999 "},
        FormatCase{8388607, " 8388607 "}, FormatCase{16777214, " 1.677721E+07 "},
        FormatCase{16777216, " 1.677722E+07 "}));

}  // namespace
}  // namespace purnakka
