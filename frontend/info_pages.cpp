/*
 * Puts the key list, the cast picture and the result tables on the display, one frame per call.
 * Each page opens with the same two heading lines and then prints catalogue texts in order, with
 * the statistics page filling in values from the game state. The colour set last carries over to
 * the next print, so the order of calls decides how a row looks. Only the cast page changes the
 * state: it moves its animation on by one step a call.
 */
#include "frontend/info_pages.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "game/game.h"
#include "game/game_rules.h"
#include "game/number_format.h"
#include "game/text_catalogue.h"
#include "graphics/graphics_atlas.h"
#include "graphics/sprite_painter.h"
#include "machine/palette.h"
#include "machine/rounding.h"

namespace purnakka {
namespace {

// Floats from 2^23 up are whole already; they are shown as they are instead of clamped.
constexpr float kAllWhole = 8388608.0f;

void Line(PcDisplay& screen, std::string_view text) {
  screen.Print(text);
  screen.EndLine();
}

void PlacedLine(const Game& game, TextId id) {
  PcDisplay& screen = game.platform.display();
  PrintPlaced(screen, Text(game.language, id));
  screen.EndLine();
}

// The line stays open after the trailing space, so a unit can follow; the caller must end it.
void PrintNumber(PcDisplay& screen, float value) {
  screen.Print(FormatNumber(value));
  screen.Print(" ");
}

// A percentage rounded to a whole number (halves to even).
float ShownRounded(float value) {
  // The negated test also catches NaN, which fails every comparison, so neither NaN nor a huge
  // value reaches the conversion to a whole number. 2.5 shows as 2, 3.5 as 4.
  if (!(std::fabs(value) < kAllWhole)) return value;
  return static_cast<float>(RoundHalfEven(value));
}

// Minutes cut down to whole ones.
float ShownFloor(float value) {
  // Same guard as in ShownRounded; 12.9 minutes show as 12.
  if (!(std::fabs(value) < kAllWhole)) return value;
  return static_cast<float>(FloorToInt(value));
}

// Leaves light red set: the difficulty name on the key page and the boss line on the cast page are
// printed in it.
void Headings(const Game& game) {
  PcDisplay& screen = game.platform.display();
  screen.SetColour(colour::kWhite);
  PlacedLine(game, TextId::kHeadingMaker);
  screen.SetColour(colour::kLightRed);
  PlacedLine(game, TextId::kHeadingTitle);
}

// Exact comparison, so a value other than 0, 1, 2 or 3 has no name and the key page leaves that
// line out.
std::optional<TextId> DifficultyName(float difficulty) {
  if (difficulty == 0) return TextId::kDifficultyJoke;
  if (difficulty == 1) return TextId::kDifficultyEasy;
  if (difficulty == 2) return TextId::kDifficultyMedium;
  if (difficulty == 3) return TextId::kDifficultyHard;
  return std::nullopt;
}

// The rows of one game's level, accuracy and play time: the last game's or the best one's.
struct GameRows {
  TextId level, accuracy, playTime;
};

void LevelAccuracyAndTime(const Game& game, GameRows rows, const std::string& levelText,
                          float accuracy, float minutes) {
  PcDisplay& screen = game.platform.display();
  PrintPlaced(screen, Text(game.language, rows.level));
  Line(screen, levelText);
  PrintPlaced(screen, Text(game.language, rows.accuracy));
  screen.Print(FormatNumber(ShownRounded(accuracy)));
  Line(screen, Text(game.language, TextId::kPercent).text);
  PrintPlaced(screen, Text(game.language, rows.playTime));
  PrintNumber(screen, ShownFloor(minutes));
  Line(screen, Text(game.language, TextId::kMinutes).text);
}

}  // namespace

void ShowKeyPage(Game& game) {
  PcDisplay& screen = game.platform.display();
  Headings(game);
  if (auto name = DifficultyName(game.state.difficulty)) PlacedLine(game, *name);
  screen.SetColour(colour::kWhite);
  static constexpr TextId kRows[] = {
      TextId::kKeysOnTitle, TextId::kKeysDifficulty,  TextId::kKeysPlay,  TextId::kKeysPassword,
      TextId::kKeysQuit,    TextId::kKeysInPlay,      TextId::kKeysAim,   TextId::kKeysFire,
      TextId::kKeysWeapons, TextId::kKeysWeaponsMore, TextId::kKeysPause, TextId::kKeysGiveUp,
  };
  for (TextId row : kRows)
    PlacedLine(game, row);
}

void ShowCastPage(Game& game) {
  GameState& s = game.state;
  PcDisplay& screen = game.platform.display();
  Headings(game);
  PlacedLine(game, TextId::kCastBoss);
  screen.SetColour(colour::kWhite);
  PlacedLine(game, TextId::kCastVillains);
  PlacedLine(game, TextId::kCastVillainNames);
  PlacedLine(game, TextId::kCastPickups);
  PlacedLine(game, TextId::kCastPickupNames);

  // The frame is 0 to 3 and kinds lie 500 apart, so frames never run into the next kind: kind 2 at
  // frame 3 is kVillainSprite + 1300, drawn at x 176.
  const int hop = FloorToInt(s.castAnimFrame);
  for (int k = 0; k < villain::kKinds; ++k) {
    DrawSprite(game, kVillainSprite + 500 * k + 100 * hop, kCentred10x10,
               static_cast<float>(64 * k + 48), 64, 2);
  }
  // A step of 0.1 holds each frame for about ten calls. The wrap at 4 keeps the next call's frame
  // within 0 to 3.
  s.castAnimFrame += 0.1f;
  if (s.castAnimFrame >= 4) s.castAnimFrame = 0;

  DrawSprite(game, kBossHeadSprite + 200, kCentred10x10, 160, 108, 4);
  // The box comes before the pickups at y 148, which are drawn on top of it.
  screen.Box(0, 132, 319, 159, colour::kBlue);
  // The first pickup sits 36 past kPickupBase, not at the base itself; x runs 48, 112, 176, 240.
  for (int k = 0; k < 4; ++k) {
    DrawSprite(game, kPickupBase + 36 * (k + 1), kCentred6x6, static_cast<float>(64 * k + 48), 148,
               4);
  }
}

void ShowStatsPage(Game& game) {
  const GameState& s = game.state;
  PcDisplay& screen = game.platform.display();
  Headings(game);
  screen.SetColour(colour::kWhite);
  PrintPlaced(screen, Text(game.language, TextId::kStatsScore));
  PrintNumber(screen, s.score);
  screen.EndLine();
  // ShowTitleScreen fills in both level texts before its loop; here they are only printed.
  LevelAccuracyAndTime(game, {TextId::kStatsLevel, TextId::kStatsAccuracy, TextId::kStatsPlayTime},
                       s.lastLevelText, s.accuracyPercent, s.playMinutes);

  PrintPlaced(screen, Text(game.language, TextId::kStatsBest));
  screen.Print(s.bestName);
  screen.Print(":");
  PrintNumber(screen, s.bestScore);
  screen.EndLine();
  LevelAccuracyAndTime(
      game, {TextId::kStatsBestLevel, TextId::kStatsBestAccuracy, TextId::kStatsBestPlayTime},
      s.bestLevelText, s.bestAccuracy, s.bestPlayMinutes);

  screen.SetColour(colour::kLightRed);
  PrintPlaced(screen, Text(game.language, TextId::kStatsTotalPlayTime));
  PrintNumber(screen, ShownFloor(s.totalPlayMinutes));
  Line(screen, Text(game.language, TextId::kMinutes).text);
}

}  // namespace purnakka
