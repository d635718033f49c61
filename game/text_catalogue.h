#pragma once

#include <optional>
#include <string_view>

namespace purnakka {

class PcDisplay;

// The languages the game speaks. Finnish is the game's own; English is for everyone else.
enum class Language { kFinnish, kEnglish };

// Every text the game shows, by name. Names of people, the level codes, the record's check words
// and the fatal error texts are not here: they are the same in every language.
enum class TextId {
  // The opening banner.
  kBannerMaker,
  kBannerPresents,
  // The opening story's captions, two lines each.
  kStoryArrivalUpper,
  kStoryArrivalLower,
  kStoryGadgetUpper,
  kStoryGadgetLower,
  kStoryCallUpper,
  kStoryCallLower,
  // The ending's captions.
  kEndingDeadUpper,
  kEndingDeadLower,
  kEndingQuestionUpper,
  kEndingQuestionLower,
  kEndingAnswer,
  // The headings of the three info pages.
  kHeadingMaker,
  kHeadingTitle,
  // The key page.
  kKeysOnTitle,
  kKeysDifficulty,
  kKeysPlay,
  kKeysPassword,
  kKeysQuit,
  kKeysInPlay,
  kKeysAim,
  kKeysFire,
  kKeysWeapons,
  kKeysWeaponsMore,
  kKeysPause,
  kKeysGiveUp,
  kDifficultyJoke,
  kDifficultyEasy,
  kDifficultyMedium,
  kDifficultyHard,
  // The cast page.
  kCastVillains,
  kCastVillainNames,
  kCastBoss,
  kCastPickups,
  kCastPickupNames,
  // The statistics page: the last game, the best game, all games.
  kStatsScore,
  kStatsLevel,
  kStatsAccuracy,
  kStatsPlayTime,
  kStatsBest,
  kStatsBestLevel,
  kStatsBestAccuracy,
  kStatsBestPlayTime,
  kStatsTotalPlayTime,
  kMinutes,
  // After a percentage: the Finnish texts keep the number's trailing space before the sign.
  kPercent,
  // Where a game ended, shown after the level label.
  kLevelFirst,
  kLevelSecond,
  kLevelThird,
  kLevelFourth,
  kLevelFifth,
  kLevelSixth,
  kLevelSeventh,
  kLevelEighth,
  kLevelNinth,
  kBossFirst,
  kBossSecond,
  kBossThird,
  kBossDead,
  kLevelUnknown,
  // The prompts.
  kPasswordPrompt,
  kNameScore,
  kNamePrompt,
  // The score line of the level and boss intros.
  kIntroScore,
  kCount
};

// A text and the text-grid cell where it starts (rows and columns from 1). Row 0 marks a piece
// that goes where the cursor stands, after another text.
struct PlacedText {
  TextId id;
  int row = 0;
  int column = 0;
  std::string_view text;
};

const PlacedText& Text(Language language, TextId id);

// "fi" and "en", as the command line names them.
std::optional<Language> LanguageNamed(std::string_view name);

// Moves the cursor to the text's cell, unless it is a piece, and prints it.
void PrintPlaced(PcDisplay& screen, const PlacedText& placed);

}  // namespace purnakka
