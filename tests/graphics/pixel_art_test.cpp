/*
 * Checks the reader that turns pictures written as text into colour values and headers. Good texts
 * are surveyed and built at compile time and compared value by value; faulty ones are surveyed at
 * run time, and each must yield exactly one kind of fault, at the right line.
 */
#include "graphics/pixel_art.h"

#include <gtest/gtest.h>

#include <string_view>

namespace purnakka::pixel_art {
namespace {

constexpr std::string_view kTwoPictures =
    "first @ 0 3x2\n"
    "0.F\n"
    "A9.\n"
    "\n"
    "second @ 6 2x1\n"
    "C4\n";

TEST(PixelArt, ReadsPicturesInOrder) {
  constexpr std::string_view families[] = {kTwoPictures};
  // Being constexpr, this makes the compiler run the survey, so Survey must stay usable in
  // constant expressions. The first picture fills 3 * 2 = 6 values at indexes 0 to 5 and the
  // second adds two, hence 8 values and a last index of 7.
  constexpr ArtSurvey survey = Survey(families);
  EXPECT_EQ(survey.values, 8);
  EXPECT_EQ(survey.lastIndex, 7);
  EXPECT_EQ(survey.pictures, 2);
  constexpr auto values = BuildValues<8>(families);
  constexpr std::array<std::uint8_t, 8> expected = {0, 16, 15, 10, 9, 16, 12, 4};
  EXPECT_EQ(values, expected);
  constexpr auto headers = BuildHeaders<2>(families);
  EXPECT_EQ(headers[1].name, "second");
  EXPECT_EQ(headers[1].offset, 6);
  EXPECT_EQ(headers[1].width, 2);
}

TEST(PixelArt, FamiliesFollowOneAnother) {
  constexpr std::string_view families[] = {"a @ 0 2x1\n..\n", "b @ 2 1x2\n1\n2\n"};
  constexpr ArtSurvey survey = Survey(families);
  EXPECT_EQ(survey.values, 4);
  // A fault line of 0 means that none was found. Offsets run on across families: a holds two
  // values, so b has to start at 2.
  EXPECT_EQ(survey.offset.line, 0);
  EXPECT_EQ((BuildValues<4>(families)), (std::array<std::uint8_t, 4>{16, 16, 1, 2}));
}

enum class Fault { kHeader, kWidth, kLegend, kHeight, kOffset };

struct FaultCase {
  const char* what;
  std::string_view text;
  Fault fault;
  int line;
};

ArtFault Pick(const ArtSurvey& s, Fault f) {
  switch (f) {
    case Fault::kHeader:
      return s.header;
    case Fault::kWidth:
      return s.width;
    case Fault::kLegend:
      return s.legend;
    case Fault::kHeight:
      return s.height;
    case Fault::kOffset:
      return s.offset;
  }
  return {};
}

void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << c.what;
}

class PixelArtFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(PixelArtFaultTest, NamesTheLineOfTheFirstFault) {
  const FaultCase& c = GetParam();
  // The good first family takes up index 0, so the correct offset for the first picture of the
  // faulty text is 1, and that text is family 1, counting from 0.
  const std::string_view families[] = {"ok @ 0 1x1\n.\n", c.text};
  const ArtSurvey survey = Survey(families);
  const ArtFault found = Pick(survey, c.fault);
  EXPECT_EQ(found.family, 1);
  EXPECT_EQ(found.line, c.line);
  // No other kind of fault is reported.
  for (Fault other :
       {Fault::kHeader, Fault::kWidth, Fault::kLegend, Fault::kHeight, Fault::kOffset}) {
    if (other != c.fault) {
      EXPECT_EQ(Pick(survey, other).line, 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PixelArtFaultTest,
    ::testing::Values(FaultCase{"row too wide", "p @ 1 2x2\n00\n000\n", Fault::kWidth, 3},
                      FaultCase{"row too narrow", "p @ 1 2x2\n0\n00\n", Fault::kWidth, 2},
                      FaultCase{"stray character", "p @ 1 2x2\n0a\n00\n", Fault::kLegend, 2},
                      FaultCase{"space inside a row", "p @ 1 3x1\n0 0\n", Fault::kLegend, 2},
                      FaultCase{"missing row", "p @ 1 2x2\n00\n\nq @ 3 1x1\n0\n", Fault::kHeight,
                                1},
                      FaultCase{"extra row", "p @ 1 1x1\n0\n0\n", Fault::kHeight, 1},
                      FaultCase{"offset off by one", "p @ 2 1x1\n0\n", Fault::kOffset, 1},
                      FaultCase{"overlapping the previous picture", "p @ 1 2x1\n00\nq @ 2 1x1\n0\n",
                                Fault::kOffset, 3},
                      FaultCase{"rows before a header", "00\np @ 1 2x1\n00\n", Fault::kHeader, 1},
                      FaultCase{"header without size", "p @ 1\n0\n", Fault::kHeader, 1},
                      FaultCase{"header without name", " @ 1 1x1\n0\n", Fault::kHeader, 1}),
    [](const auto& info) {
      std::string name = info.param.what;
      // GoogleTest accepts only letters, digits and underscores in a parameter's name, so the
      // spaces have to go.
      for (char& ch : name) {
        if (ch == ' ') ch = '_';
      }
      return name;
    });

}  // namespace
}  // namespace purnakka::pixel_art
