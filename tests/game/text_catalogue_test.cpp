// The English texts keep to the Finnish layout: same rows, inside the 40 x 25 grid, centred where
// the Finnish is, clear of each other, and over the scenes no wider than the Finnish strip.
#include "game/text_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "game/number_format.h"
#include "machine/pc_display.h"

namespace purnakka {
namespace {

// The screens a text appears on, as bits: texts of one screen are on view together.
enum Screen : unsigned {
  // Each screen has its own bit, so a text shown on several screens ORs theirs together, and two
  // texts can be on view together exactly when the AND of their masks is nonzero.
  kBanner = 1u << 0,
  kStoryArrival = 1u << 1,
  kStoryGadget = 1u << 2,
  kStoryCall = 1u << 3,
  kEndingDead = 1u << 4,
  kEndingQuestion = 1u << 5,
  kEndingAnswer = 1u << 6,
  kKeys = 1u << 7,
  kCast = 1u << 8,
  kStats = 1u << 9,
  kPasswordScreen = 1u << 10,
  kNameScreen = 1u << 11,
  kIntro = 1u << 12,
  // With no bit set, the AND with any other mask is zero, so a piece is never tested for overlap
  // by itself; its width counts through the text it follows instead.
  kNowhere = 0,  // a piece printed after another text
};
// The headings carry all three bits, so they are checked against the texts of each page. One of
// the bits, kCast, is also in kOverPictures, so the headings must stay inside the Finnish strip
// too.
constexpr unsigned kInfoPages = kKeys | kCast | kStats;
// Screens where the texts lie over pictures: there the Finnish strip is all a text may cover.
constexpr unsigned kOverPictures = kStoryArrival | kStoryGadget | kStoryCall | kEndingDead |
                                   kEndingQuestion | kEndingAnswer | kCast | kIntro;

// What the game prints after a text on the same row.
enum class Follow {
  kNothing,
  kNumber,         // a number and its trailing space
  kLevelName,      // the longest text of where a game ended
  kPercent,        // a number, then the percent sign
  kMinutes,        // a number, then the minutes' unit
  kNameAndNumber,  // a typed name of any length, ":", a number
};

// What the tests need to know about a text beyond its words and place, which come from the
// catalogue. The fields with defaults are named in an entry only when they differ.
struct Layout {
  TextId id;
  unsigned screens;
  Follow follow = Follow::kNothing;
  bool centred = false;
  // Zero means no group, so two texts that both hold 0 are still checked against each other.
  int alternatives = 0;  // texts of one nonzero group are never on view together
  bool name = false;     // a name: the same in every language
};

// One entry for each TextId, in enum order; the first test below checks this. A wrong screen mask
// or a missing follow would make the layout checks look at the wrong neighbours or too narrow a
// span.
constexpr Layout kLayout[] = {
    {.id = TextId::kBannerMaker, .screens = kBanner, .centred = true},
    {.id = TextId::kBannerPresents, .screens = kBanner, .centred = true},
    {.id = TextId::kStoryArrivalUpper, .screens = kStoryArrival, .centred = true},
    {.id = TextId::kStoryArrivalLower, .screens = kStoryArrival, .centred = true},
    {.id = TextId::kStoryGadgetUpper, .screens = kStoryGadget, .centred = true},
    {.id = TextId::kStoryGadgetLower, .screens = kStoryGadget, .centred = true},
    {.id = TextId::kStoryCallUpper, .screens = kStoryCall, .centred = true},
    {.id = TextId::kStoryCallLower, .screens = kStoryCall, .centred = true},
    {.id = TextId::kEndingDeadUpper, .screens = kEndingDead, .centred = true},
    {.id = TextId::kEndingDeadLower, .screens = kEndingDead, .centred = true},
    {.id = TextId::kEndingQuestionUpper, .screens = kEndingQuestion, .centred = true},
    {.id = TextId::kEndingQuestionLower, .screens = kEndingQuestion, .centred = true},
    {.id = TextId::kEndingAnswer, .screens = kEndingAnswer, .centred = true},
    {.id = TextId::kHeadingMaker, .screens = kInfoPages, .centred = true},
    {.id = TextId::kHeadingTitle, .screens = kInfoPages, .name = true},
    {.id = TextId::kKeysOnTitle, .screens = kKeys},
    {.id = TextId::kKeysDifficulty, .screens = kKeys},
    {.id = TextId::kKeysPlay, .screens = kKeys},
    {.id = TextId::kKeysPassword, .screens = kKeys},
    {.id = TextId::kKeysQuit, .screens = kKeys},
    {.id = TextId::kKeysInPlay, .screens = kKeys},
    {.id = TextId::kKeysAim, .screens = kKeys},
    {.id = TextId::kKeysFire, .screens = kKeys},
    {.id = TextId::kKeysWeapons, .screens = kKeys},
    {.id = TextId::kKeysWeaponsMore, .screens = kKeys},
    {.id = TextId::kKeysPause, .screens = kKeys},
    {.id = TextId::kKeysGiveUp, .screens = kKeys},
    {.id = TextId::kDifficultyJoke, .screens = kKeys, .alternatives = 1},
    {.id = TextId::kDifficultyEasy, .screens = kKeys, .alternatives = 1},
    {.id = TextId::kDifficultyMedium, .screens = kKeys, .alternatives = 1},
    {.id = TextId::kDifficultyHard, .screens = kKeys, .alternatives = 1},
    {.id = TextId::kCastVillains, .screens = kCast},
    {.id = TextId::kCastVillainNames, .screens = kCast, .name = true},
    {.id = TextId::kCastBoss, .screens = kCast, .name = true},
    {.id = TextId::kCastPickups, .screens = kCast},
    {.id = TextId::kCastPickupNames, .screens = kCast},
    {.id = TextId::kStatsScore, .screens = kStats, .follow = Follow::kNumber},
    {.id = TextId::kStatsLevel, .screens = kStats, .follow = Follow::kLevelName},
    {.id = TextId::kStatsAccuracy, .screens = kStats, .follow = Follow::kPercent},
    {.id = TextId::kStatsPlayTime, .screens = kStats, .follow = Follow::kMinutes},
    {.id = TextId::kStatsBest, .screens = kStats, .follow = Follow::kNameAndNumber},
    {.id = TextId::kStatsBestLevel, .screens = kStats, .follow = Follow::kLevelName},
    {.id = TextId::kStatsBestAccuracy, .screens = kStats, .follow = Follow::kPercent},
    {.id = TextId::kStatsBestPlayTime, .screens = kStats, .follow = Follow::kMinutes},
    {.id = TextId::kStatsTotalPlayTime, .screens = kStats, .follow = Follow::kMinutes},
    {.id = TextId::kMinutes, .screens = kNowhere},
    {.id = TextId::kPercent, .screens = kNowhere},
    {.id = TextId::kLevelFirst, .screens = kNowhere},
    {.id = TextId::kLevelSecond, .screens = kNowhere},
    {.id = TextId::kLevelThird, .screens = kNowhere},
    {.id = TextId::kLevelFourth, .screens = kNowhere},
    {.id = TextId::kLevelFifth, .screens = kNowhere},
    {.id = TextId::kLevelSixth, .screens = kNowhere},
    {.id = TextId::kLevelSeventh, .screens = kNowhere},
    {.id = TextId::kLevelEighth, .screens = kNowhere},
    {.id = TextId::kLevelNinth, .screens = kNowhere},
    {.id = TextId::kBossFirst, .screens = kNowhere},
    {.id = TextId::kBossSecond, .screens = kNowhere},
    {.id = TextId::kBossThird, .screens = kNowhere},
    {.id = TextId::kBossDead, .screens = kNowhere},
    {.id = TextId::kLevelUnknown, .screens = kNowhere},
    {.id = TextId::kPasswordPrompt, .screens = kPasswordScreen},
    {.id = TextId::kNameScore, .screens = kNameScreen, .follow = Follow::kNumber},
    {.id = TextId::kNamePrompt, .screens = kNameScreen},
    {.id = TextId::kIntroScore, .screens = kIntro, .follow = Follow::kNumber},
};

// The candidates for the widest text after a level label. Their order does not matter, but a name
// left out could make the reserved width too small.
constexpr TextId kLevelNames[] = {
    TextId::kLevelFirst, TextId::kLevelSecond,  TextId::kLevelThird,   TextId::kLevelFourth,
    TextId::kLevelFifth, TextId::kLevelSixth,   TextId::kLevelSeventh, TextId::kLevelEighth,
    TextId::kLevelNinth, TextId::kBossFirst,    TextId::kBossSecond,   TextId::kBossThird,
    TextId::kBossDead,   TextId::kLevelUnknown,
};

// Tries long forms: both exponent signs, a seven-digit whole number, a small fraction and NaN. The
// largest negative float gives "-3.402823E+38", 13 characters, so the result is 14 with the space.
int WidestNumber() {
  std::size_t widest = 0;
  for (float value : {-3.402823e38f, -1.175494e-38f, -1234567.0f, -1.234567e-6f, NAN})
    widest = std::max(widest, FormatNumber(value).size());
  return static_cast<int>(widest) + 1;  // and its trailing space
}

// Counts bytes, and the layout checks take each byte as one screen column.
int Length(Language language, TextId id) {
  return static_cast<int>(Text(language, id).text.size());
}

// Columns the game prints after the text on its row; a typed name counts as nothing here.
int FollowWidth(Language language, Follow follow) {
  // The widths are worst cases in the given language, so a label that passes leaves room for any
  // number the game may print after it.
  switch (follow) {
    case Follow::kNothing:
      return 0;
    case Follow::kNumber:
      return WidestNumber();
    // Measured in the language under test, because a translated level name may be longer than the
    // Finnish one.
    case Follow::kLevelName: {
      int widest = 0;
      for (TextId id : kLevelNames)
        widest = std::max(widest, Length(language, id));
      return widest;
    }
    case Follow::kPercent:
      // The percent sign takes the place of the number's trailing space, hence the 1 taken off: 13
      // columns of number, then the sign's own text.
      return WidestNumber() - 1 + Length(language, TextId::kPercent);
    case Follow::kMinutes:
      // Here the trailing space stays between number and unit, so all 14 columns count.
      return WidestNumber() + Length(language, TextId::kMinutes);
    case Follow::kNameAndNumber:
      // One column for the colon and 14 for the number. The unknown length of the name is handled
      // in the English test by comparing label lengths.
      return 1 + WidestNumber();
  }
  return 0;
}

// The cells a text covers on its row, what follows it included: [first, last].
struct Span {
  // Both ends are inclusive, so spans that merely touch do not meet: [1, 5] and [6, 10] are clear
  // of each other, while [1, 5] and [5, 9] share column 5.
  int first, last;
  bool Holds(const Span& other) const { return first <= other.first && other.last <= last; }
  bool Meets(const Span& other) const { return first <= other.last && other.first <= last; }
};

Span Covered(Language language, const Layout& layout) {
  const PlacedText& placed = Text(language, layout.id);
  const int length = Length(language, layout.id) + FollowWidth(language, layout.follow);
  // The last column is inclusive, hence the 1 taken off: a text of 10 cells at column 5 covers 5
  // to 14.
  return {placed.column, placed.column + length - 1};
}

// Middle of the letters, leaving out the padding spaces.
double LetterCentre(const PlacedText& placed) {
  // The text must hold at least one character that is not a space, or both searches return npos.
  // For "  AB " at column 10 the letters sit at offsets 2 and 3, so the centre is 12.5.
  const std::size_t first = placed.text.find_first_not_of(' ');
  const std::size_t last = placed.text.find_last_not_of(' ');
  return placed.column + (static_cast<double>(first) + static_cast<double>(last)) / 2;
}

std::string Describe(Language language, TextId id) {
  const PlacedText& placed = Text(language, id);
  return "text " + std::to_string(static_cast<int>(id)) + " \"" + std::string(placed.text) +
         "\" at row " + std::to_string(placed.row) + ", column " + std::to_string(placed.column);
}

TEST(TextLayoutTable, ListsEveryTextOnceInOrder) {
  // An assertion, not an expectation: the loop means little if the sizes differ. Equal sizes and
  // id i at index i together prove that no text is missing or repeated.
  ASSERT_EQ(std::size(kLayout), static_cast<std::size_t>(TextId::kCount));
  for (std::size_t i = 0; i < std::size(kLayout); ++i) {
    EXPECT_EQ(static_cast<std::size_t>(kLayout[i].id), i);
    // The entry that comes back carries its own id, so this catches a catalogue whose entries are
    // out of step with the enum.
    EXPECT_EQ(Text(Language::kFinnish, kLayout[i].id).id, kLayout[i].id);
    EXPECT_EQ(Text(Language::kEnglish, kLayout[i].id).id, kLayout[i].id);
  }
}

class EnglishText : public ::testing::TestWithParam<Layout> {};

TEST_P(EnglishText, KeepsToTheFinnishLayout) {
  const Layout& layout = GetParam();
  const PlacedText& fi = Text(Language::kFinnish, layout.id);
  const PlacedText& en = Text(Language::kEnglish, layout.id);
  // Added to every failure below, so the message shows which text broke and where it stands.
  SCOPED_TRACE(Describe(Language::kEnglish, layout.id));

  ASSERT_FALSE(en.text.empty());
  for (char c : en.text) {
    // The cast keeps bytes from 128 up positive where char is signed; without it they would fail
    // as negative numbers.
    EXPECT_GE(static_cast<unsigned char>(c), 32) << "a control character";
  }
  if (layout.name) {
    EXPECT_EQ(en.text, fi.text) << "names stay as they are";
  }

  EXPECT_EQ(en.row, fi.row);
  // Pieces have no fixed place, so the checks of span, centre and strip below do not apply to
  // them.
  if (layout.screens == kNowhere) {
    EXPECT_EQ(en.column, 0) << "a piece goes where the cursor stands";
    EXPECT_LE(Length(Language::kEnglish, layout.id), kTextColumns);
    return;
  }
  const Span span = Covered(Language::kEnglish, layout);
  // Columns count from 1 here; 0 is kept for pieces printed at the cursor.
  EXPECT_GE(span.first, 1);
  EXPECT_LE(span.last, kTextColumns) << "runs off the right edge and wraps";
  if (layout.follow == Follow::kNameAndNumber) {
    // The span above leaves the name out, so the label itself must not grow and take columns from
    // it.
    EXPECT_LE(en.text.size(), fi.text.size()) << "a name that fits in Finnish must fit here";
  }
  if (layout.centred) {
    // Centres move in half columns, so an odd and an even number of letters cannot always match.
    // One column of slack allows for that.
    EXPECT_LE(std::fabs(LetterCentre(en) - LetterCentre(fi)), 1.0);
  }
  // Any one shared bit is enough, so a text that is over a picture on just one of its screens is
  // still held to the strip.
  if (layout.screens & kOverPictures) {
    EXPECT_TRUE(Covered(Language::kFinnish, layout).Holds(span))
        << "covers a part of the picture that the Finnish leaves clear";
  }
  // A padded strip on a scene is a black band: it stays the band it was.
  const bool padded = fi.text.front() == ' ' || fi.text.back() == ' ';
  if (padded && layout.follow == Follow::kNothing && (layout.screens & kOverPictures)) {
    // Together with the strip check above, equal size forces the same cells: an English text as
    // wide as the Finnish can only fit inside its span by starting at the same column.
    EXPECT_EQ(en.text.size(), fi.text.size());
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EnglishText, ::testing::ValuesIn(kLayout));

class TextsOfAScreen : public ::testing::TestWithParam<Language> {};

TEST_P(TextsOfAScreen, NeverOverlap) {
  const Language language = GetParam();
  for (std::size_t i = 0; i < std::size(kLayout); ++i) {
    // Starting at i + 1 takes each pair once and never compares a text with itself.
    for (std::size_t j = i + 1; j < std::size(kLayout); ++j) {
      const Layout& a = kLayout[i];
      const Layout& b = kLayout[j];
      if (!(a.screens & b.screens)) continue;
      // Only a shared nonzero group excuses a pair, as with the four difficulty texts, which may
      // then lie on the same cells.
      if (a.alternatives != 0 && a.alternatives == b.alternatives) continue;
      if (Text(language, a.id).row != Text(language, b.id).row) continue;
      EXPECT_FALSE(Covered(language, a).Meets(Covered(language, b)))
          << Describe(language, a.id) << " meets " << Describe(language, b.id);
    }
  }
}

// Finnish too: it shows the table describes the layout the game has always had.
INSTANTIATE_TEST_SUITE_P(Languages, TextsOfAScreen,
                         ::testing::Values(Language::kFinnish, Language::kEnglish));

TEST(LanguageNamed, KnowsTheTwoCodes) {
  EXPECT_EQ(LanguageNamed("fi"), Language::kFinnish);
  EXPECT_EQ(LanguageNamed("en"), Language::kEnglish);
  // Codes match by exact case, and an unknown or empty one gives no language, not a default.
  EXPECT_EQ(LanguageNamed("EN"), std::nullopt);
  EXPECT_EQ(LanguageNamed(""), std::nullopt);
}

}  // namespace
}  // namespace purnakka
