/*
 * Checks how the items of a record file are read and written. Rows of bytes go through a
 * RecordItemReader, one call per expected item, so a wrong stop in one item also shows in those
 * after it. ParseRecordNumber and IsRecordNumber are checked side by side on the same strings: the
 * first gives a value even for a broken number, the second tells whether the form is right. Last,
 * texts go through RecordTextItem and back through the reader, which ties the writing rules to the
 * reading rules.
 */
#include "frontend/record_items.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

namespace purnakka {
namespace {

// One item asked of the reader and what it gives: a text, a number, or the end of the file.
struct Item {
  // The kind also decides which call is made: kTextEnd asks for a text and kNumberEnd for a
  // number, as both calls must report the end.
  enum Kind { kText, kNumber, kTextEnd, kNumberEnd } kind;
  std::string text;
  float number = 0;
};
Item T(std::string text) {
  return {Item::kText, std::move(text)};
}
Item N(float number) {
  return {Item::kNumber, {}, number};
}
const Item kTextEnd{Item::kTextEnd, {}};
const Item kNumberEnd{Item::kNumberEnd, {}};

struct ReaderCase {
  const char* name;
  std::string bytes;
  std::vector<Item> items;
};

class RecordItemReaderTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(RecordItemReaderTest, TakesItemsAsTheFileInputDoes) {
  RecordItemReader in(GetParam().bytes);
  int index = 0;
  for (const Item& item : GetParam().items) {
    SCOPED_TRACE("item " + std::to_string(index++));
    switch (item.kind) {
      case Item::kText:
        EXPECT_EQ(in.Text(), item.text);
        break;
      case Item::kNumber: {
        const std::optional<float> n = in.Number();
        // ASSERT leaves the test here when there is no number, so the dereference below does not
        // touch an empty optional.
        ASSERT_TRUE(n.has_value());
        EXPECT_EQ(*n, item.number);
        break;
      }
      case Item::kTextEnd:
        EXPECT_EQ(in.Text(), std::nullopt);
        break;
      case Item::kNumberEnd:
        EXPECT_EQ(in.Number(), std::nullopt);
        break;
    }
  }
}

// The same bytes can mean different things to the two calls. A lone LF is dropped inside a text,
// so Pe LF pe reads as Pepe, yet it ends a number. After an unquoted text spaces go but a tab
// stays: tab x tab gives x and a tab. Two commas and a line end make three empty items, read as 0,
// 0 and an empty text, while a file with only spaces left has no item at all.
INSTANTIATE_TEST_SUITE_P(
    Items, RecordItemReaderTest,
    ::testing::Values(
        ReaderCase{"QuotedTextKeepsItsComma", "\"Pe,pe\"\r\n 5 \r\n", {T("Pe,pe"), N(5), kTextEnd}},
        ReaderCase{
            "QuotedTextKeepsBlanksAndLineEnds", " \"  a\r\nb \" \r\nx", {T("  a\r\nb "), T("x")}},
        ReaderCase{"CommaEndsAnUnquotedText", "Pe,pe\r\n", {T("Pe"), T("pe"), kTextEnd}},
        ReaderCase{"CommaSeparatesNumbers", " 1 , 2,3\r\n", {N(1), N(2), N(3), kNumberEnd}},
        ReaderCase{"CrWithoutLf", "Pepe\r 7 \rsana", {T("Pepe"), N(7), T("sana"), kTextEnd}},
        ReaderCase{"LfInsideATextIsDropped", "Pe\npe\r\n", {T("Pepe")}},
        ReaderCase{"BlanksAroundAText", "  \t Pe pe  \r\n\tx\t\r\n", {T("Pe pe"), T("x\t")}},
        ReaderCase{"BlanksInFrontOfANumber", " \t 12 \r\n\t-3\r\n", {N(12), N(-3)}},
        ReaderCase{"BareLfLineEndsBetweenNumbers", " 1 \n 2 \n3", {N(1), N(2), N(3), kNumberEnd}},
        ReaderCase{"EmptyLinesAreEmptyItems", "\r\n\r\n\r\n", {T(""), N(0), T(""), kTextEnd}},
        ReaderCase{"EmptyItemsBetweenCommas", ",,\r\n", {N(0), N(0), T(""), kNumberEnd}},
        ReaderCase{"ItemCutByTheEndOfTheFile", "\"Pep", {T("Pep"), kTextEnd}},
        ReaderCase{"NumberCutByTheEndOfTheFile", " 12", {N(12), kNumberEnd}},
        ReaderCase{"OnlySpacesLeft", "   ", {kTextEnd}},
        ReaderCase{"EmptyFile", "", {kNumberEnd, kTextEnd}},
        ReaderCase{"TextAfterAClosingQuoteStartsTheNextItem", "\"ab\" x\r\n", {T("ab"), T("x")}},
        ReaderCase{"TextWithoutLineEndsRunsToTheEnd", "Pepe 1 2 3", {T("Pepe 1 2 3"), kNumberEnd}},
        ReaderCase{"NumberThenGarbageInTheSameItem", "12abc 5\r\n", {N(12), N(5)}}),
    [](const auto& info) { return std::string(info.param.name); });

struct NumberCase {
  const char* item;
  float value;
  bool isNumber = true;  // the form of a number: false, and the file is no record
};

class ParseRecordNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ParseRecordNumberTest, ReadsTheNumber) {
  EXPECT_EQ(ParseRecordNumber(GetParam().item), GetParam().value) << GetParam().item;
  EXPECT_EQ(IsRecordNumber(GetParam().item), GetParam().isNumber) << GetParam().item;
}

// Digits and exponent have to be taken together: 56 decimal places with e56 give 1, where rounding
// the digits to a float first would give 0. A value out of range still has the form of a number,
// so 1e999 gives FLT_MAX with isNumber true. D works as E does: 2D-2 is 0.02.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ParseRecordNumberTest,
    ::testing::Values(
        NumberCase{"12345", 12345}, NumberCase{"-1", -1}, NumberCase{"+3", 3},
        NumberCase{".5", 0.5f}, NumberCase{"-.5E1", -5}, NumberCase{"66.66666", 66.66666f},
        NumberCase{"1.234568E+07", 12345680}, NumberCase{"1.5E+3", 1500}, NumberCase{"2D-2", 0.02f},
        NumberCase{"7d2", 700}, NumberCase{"-4e1", -40}, NumberCase{"5.", 5},
        NumberCase{"0000.000", 0},
        // A broken exponent or a second point ends the number there; none of these is a number
        // as the game writes one.
        NumberCase{"1E", 1, false}, NumberCase{"1E+", 1, false}, NumberCase{"1.2.3", 1.2f, false},
        NumberCase{"", 0, false}, NumberCase{"-", 0, false}, NumberCase{".", 0, false},
        NumberCase{"+-1", 0, false}, NumberCase{"abc", 0, false}, NumberCase{"12abc", 12, false},
        NumberCase{"NaN", 0, false}, NumberCase{"inf", 0, false}, NumberCase{"&H10", 0, false},
        NumberCase{"1E5x", 100000, false}, NumberCase{"\x89PNG", 0, false},
        // Too large for a float: the largest one; too small: zero.
        NumberCase{"3.402823E+38", 3.402823e38f}, NumberCase{"3.5E+38", FLT_MAX},
        NumberCase{"1e999", FLT_MAX}, NumberCase{"-1e999", -FLT_MAX},
        NumberCase{"1e99999999999999999999999", FLT_MAX}, NumberCase{"1e-999", 0},
        NumberCase{"123456789012345678901234567890123456789012345", FLT_MAX},
        NumberCase{"0.00000000000000000000000000000000000000000000000000000001e56", 1},
        NumberCase{"1.401298E-45", 1e-45f}));

struct TextCase {
  std::string text;
  std::string readBack;
};

class RecordTextItemTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(RecordTextItemTest, TextComesBackFromItsLine) {
  const std::string line = RecordTextItem(GetParam().text) + "\r\n";
  // A second item follows on its own line, so a text that took too little or too much of the file
  // would spoil the number. The row a CR LF b needs this: without quotes the reader would stop at
  // the CR and meet b where 1 is expected.
  const std::string file = line + " 1 \r\n";
  RecordItemReader in(file);
  EXPECT_EQ(in.Text(), GetParam().readBack) << line;
  EXPECT_EQ(in.Number(), 1.0f) << "the next item keeps its line";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RecordTextItemTest,
    ::testing::Values(TextCase{"", ""}, TextCase{"Pepe", "Pepe"},
                      TextCase{"J\x84"
                               "\x84 \x94\x94",
                               "J\x84"
                               "\x84 \x94\x94"},
                      TextCase{"Pe,pe", "Pe,pe"}, TextCase{"  Pepe  ", "  Pepe  "},
                      TextCase{"\tPepe", "\tPepe"}, TextCase{"Pe\"pe", "Pe\"pe"},
                      TextCase{"Pepe\t", "Pepe\t"}, TextCase{"a\r\nb", "a\r\nb"},
                      // A quote cannot stand inside quotes: it is kept as an apostrophe.
                      TextCase{"a,\"b\"", "a,'b'"}, TextCase{"\"Pepe", "'Pepe"}));

// A comma would end an unquoted text, so Pe,pe has to be quoted. A quote after the first character
// does not open a quoted text and needs no quoting.
TEST(RecordTextItem, PlainTextsAreWrittenAsTheyAre) {
  EXPECT_EQ(RecordTextItem("Pepe"), "Pepe");
  EXPECT_EQ(RecordTextItem("Pe\"pe"), "Pe\"pe");
  EXPECT_EQ(RecordTextItem("Pe,pe"), "\"Pe,pe\"");
}

}  // namespace
}  // namespace purnakka
