/*
 * Pins down two helpers for text shown to people. QuotedText puts quotes around a value, escapes
 * what would not print faithfully and cuts long values, while WrappedText breaks text into lines
 * of a given width. Both are tested through tables of named cases that compare the whole output,
 * so a change of a single space or escape shows up.
 */
#include "files/message_text.h"

#include <gtest/gtest.h>

#include <string>

namespace purnakka {
namespace {

struct QuoteCase {
  // Becomes the end of the test's name, so it must be unique in its table and hold only letters,
  // digits and underscores.
  const char* name;
  // A std::string, since a plain C string would end at the NUL that some cases contain.
  std::string text;
  std::string quoted;
};

class QuotedTextTest : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuotedTextTest, QuotesSafelyAndBriefly) {
  EXPECT_EQ(QuotedText(GetParam().text, 10), GetParam().quoted);
}

using namespace std::string_literals;

// Well-formed UTF-8 passes through, but malformed bytes and control characters are escaped byte by
// byte. The limit of 10 counts source characters, not output: ten NULs fill it although they print
// as forty characters. The size after a cut is that of the whole text in bytes.
INSTANTIATE_TEST_SUITE_P(
    Texts, QuotedTextTest,
    ::testing::Values(QuoteCase{"Plain", "scale", "\"scale\""}, QuoteCase{"Empty", "", "\"\""},
                      QuoteCase{"Finnish", "p\xc3\xa4\xc3\xa4", "\"p\xc3\xa4\xc3\xa4\""},
                      // A NUL would end the message where it is printed.
                      QuoteCase{"Nul", "a\0b"s, "\"a\\x00b\""},
                      QuoteCase{"Controls", "\t\r\n\x1b\x7f", "\"\\x09\\x0d\\x0a\\x1b\\x7f\""},
                      QuoteCase{"QuoteAndBackslash", "a\"b\\", "\"a\\\"b\\\\\""},
                      QuoteCase{"StrayBytes", "\x84k\x94", "\"\\x84k\\x94\""},
                      QuoteCase{"Overlong", "\xc0\xaf", "\"\\xc0\\xaf\""},
                      QuoteCase{"Surrogate", "\xed\xa0\x80", "\"\\xed\\xa0\\x80\""},
                      QuoteCase{"CutCharacter", "\xe2\x82", "\"\\xe2\\x82\""},
                      QuoteCase{"C1Control", "\xc2\x85", "\"\\xc2\\x85\""},
                      QuoteCase{"FourBytes", "\xf0\x9f\x99\x82", "\"\xf0\x9f\x99\x82\""},
                      QuoteCase{"TenCharactersWhole", "0123456789", "\"0123456789\""},
                      QuoteCase{"LongerIsCut", "01234567890", "\"0123456789...\" (11 bytes)"},
                      QuoteCase{
                          "CutCountsCharacters", std::string(12, '\0'),
                          "\"\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00...\" (12 bytes)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The 10 MB value of a settings line, said in a line.
TEST(QuotedText, TenMegabytesAreSaidInAFewBytes) {
  const std::string huge(10 << 20, '9');
  // With no limit given, 40 characters are kept.
  const std::string quoted = QuotedText(huge);
  EXPECT_EQ(quoted, "\"" + std::string(40, '9') + "...\" (10485760 bytes)");
}

struct WrapCase {
  const char* name;
  std::string text;
  std::size_t width;
  // The lead opens the first line and the prefix each later one; both count towards the width.
  std::string lead, prefix;
  std::string wrapped;
};

class WrappedTextTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrappedTextTest, BreaksAtSpacesWithinTheWidth) {
  const WrapCase& c = GetParam();
  EXPECT_EQ(WrappedText(c.text, c.width, c.lead, c.prefix), c.wrapped);
}

// "# one two" is exactly 9 wide and stays on one line, while "  -x  one two" would be 13 against
// 12 and breaks. A word wider than the limit is kept whole.
INSTANTIATE_TEST_SUITE_P(
    Texts, WrappedTextTest,
    ::testing::Values(
        WrapCase{"Fits", "aa bb", 5, "", "", "aa bb\n"},
        WrapCase{"OneOver", "aa bb", 4, "", "", "aa\nbb\n"},
        WrapCase{"ALongWordStandsAlone", "a bbbbbb c", 4, "", "", "a\nbbbbbb\nc\n"},
        // The help: the synopsis leads, the description's next lines indented under it.
        WrapCase{"AfterALead", "one two three", 12, "  -x  ", "      ",
                 "  -x  one\n      two\n      three\n"},
        // A comment of the settings file.
        WrapCase{"Commented", "one two three", 9, "# ", "# ", "# one two\n# three\n"},
        // A dialog's paragraphs.
        WrapCase{"Paragraphs", "a b\n\nc", 10, "", "", "a b\n\nc\n"},
        WrapCase{"SpacesCollapse", "a   b", 10, "", "", "a b\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace purnakka
