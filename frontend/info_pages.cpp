#include "frontend/info_pages.h"

#include <cmath>
#include <string_view>

#include "game/game.h"
#include "game/number_format.h"
#include "graphics/graphics_atlas.h"
#include "graphics/sprite_painter.h"
#include "platform/palette.h"
#include "platform/rounding.h"

namespace purnakka {
namespace {

// Floats from 2^23 up are whole already; they are shown as they are instead of clamped.
constexpr float kAllWhole = 8388608.0f;

void Line(PcDisplay& screen, std::string_view text) {
  screen.Print(text);
  screen.EndLine();
}

void PrintNumber(PcDisplay& screen, float value) {
  screen.Print(FormatNumber(value));
  screen.Print(" ");
}

// A percentage rounded to a whole number (halves to even).
float ShownRounded(float value) {
  if (!(std::fabs(value) < kAllWhole)) return value;
  return static_cast<float>(RoundHalfEven(value));
}

// Minutes cut down to whole ones.
float ShownFloor(float value) {
  if (!(std::fabs(value) < kAllWhole)) return value;
  return static_cast<float>(FloorToInt(value));
}

void Headings(PcDisplay& screen) {
  screen.SetColour(colour::kWhite);
  screen.Locate(1, 8);
  Line(screen, "Kellarin pelipaja esitt\x84\x84!");
  screen.SetColour(colour::kLightRed);
  screen.Locate(3, 8);
  Line(screen, "PURNAKKA  v1.1");
}

const char* DifficultyName(float difficulty) {
  if (difficulty == 0) return "JEKKU";
  if (difficulty == 1) return "LUSSU";
  if (difficulty == 2) return "KEVYT";
  if (difficulty == 3) return "PAHA";
  return "";
}

// Accuracy and play time of one game, rows "Osumatarkkuus" and "Peliaika".
void AccuracyAndTime(PcDisplay& screen, float accuracy, float minutes) {
  screen.Print("Osumatarkkuus -");
  PrintNumber(screen, ShownRounded(accuracy));
  Line(screen, "%");
  screen.Print("Peliaika -");
  PrintNumber(screen, ShownFloor(minutes));
  Line(screen, "min.");
}

}  // namespace

void ShowKeyPage(Game& game) {
  PcDisplay& screen = game.platform.display();
  Headings(screen);
  screen.Locate(8, 28);
  Line(screen, DifficultyName(game.state.difficulty));
  screen.SetColour(colour::kWhite);
  screen.Locate(6, 1);
  static constexpr const char* kRows[] = {
      "N\x84"
      "pp\x84"
      "imet alkuruudussa",
      "",
      "    1 - 3   - vaikeustaso:",
      "    SPACE   - pelaa",
      "    RETURN  - salasana",
      "    ESC     - ulos pelist\x84",
      "",
      "",
      "N\x84"
      "pp\x84"
      "imet pelin aikana",
      "",
      "    NUOLET  - t\x84ht\x84ys",
      "    SPACE   - laukaus",
      "    1 - 4   - revolveri, uzi, haulikko",
      "              ja kranaatit",
      "",
      "    P       - paussi",
      "    ESC     - harakiri",
  };
  for (const char* row : kRows)
    Line(screen, row);
}

void ShowCastPage(Game& game) {
  GameState& s = game.state;
  PcDisplay& screen = game.platform.display();
  Headings(screen);
  screen.Locate(16, 24);
  Line(screen, "Vompanen");
  screen.SetColour(colour::kWhite);
  screen.Locate(6, 1);
  Line(screen, "Pahikset");
  Line(screen, "");
  screen.Locate(10, 8);
  Line(screen, "N\x94ss\x94   Koipi   Pala    Pepe");
  screen.Locate(16, 1);
  Line(screen, "Kimpsut");
  screen.Locate(21, 5);
  Line(screen, "rohto kranaatti  uzi   haulikko");

  const int hop = FloorToInt(s.castAnimFrame);
  for (int k = 0; k < 4; ++k) {
    DrawSprite(game, kVillainSprite + 500 * k + 100 * hop, kCentred10x10,
               static_cast<float>(64 * k + 48), 64, 2);
  }
  s.castAnimFrame += 0.1f;
  if (s.castAnimFrame >= 4) s.castAnimFrame = 0;

  DrawSprite(game, kBossHeadSprite + 200, kCentred10x10, 160, 108, 4);
  screen.Box(0, 132, 319, 159, colour::kBlue);
  for (int k = 0; k < 4; ++k) {
    DrawSprite(game, kPickupBase + 36 * (k + 1), kCentred6x6, static_cast<float>(64 * k + 48), 148,
               4);
  }
}

void ShowStatsPage(Game& game) {
  const GameState& s = game.state;
  PcDisplay& screen = game.platform.display();
  Headings(screen);
  screen.SetColour(colour::kWhite);
  screen.Locate(6, 1);
  screen.Print("Pisteet -");
  PrintNumber(screen, s.score);
  screen.EndLine();
  screen.Print("Taso - ");
  Line(screen, s.lastLevelText);
  AccuracyAndTime(screen, s.accuracyPercent, s.playMinutes);

  screen.Locate(12, 1);
  screen.Print("Parhaat - ");
  screen.Print(s.bestName);
  screen.Print(":");
  PrintNumber(screen, s.bestScore);
  screen.EndLine();
  screen.Print("Taso - ");
  Line(screen, s.bestLevelText);
  AccuracyAndTime(screen, s.bestAccuracy, s.bestPlayMinutes);

  screen.SetColour(colour::kLightRed);
  screen.Locate(23, 1);
  screen.Print("Peliaika yhteens\x84 -");
  PrintNumber(screen, ShownFloor(s.totalPlayMinutes));
  Line(screen, "min.");
}

}  // namespace purnakka
