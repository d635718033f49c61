#include "combat/status_display.h"

#include "game/game.h"
#include "game/number_format.h"
#include "game/weapon_numbers.h"
#include "graphics/graphics_atlas.h"
#include "graphics/sprite_painter.h"
#include "machine/palette.h"

namespace purnakka {
namespace {

constexpr int kGrenadeIcon = kPickupBase + 36 * static_cast<int>(pickup::kGrenade);
constexpr int kUziIcon = kPickupBase + 36 * static_cast<int>(pickup::kUzi);
constexpr int kShotgunIcon = kPickupBase + 36 * static_cast<int>(pickup::kShotgun);

// In the text colour left in force by the last text screen: the status sets none of its own.
void PrintCount(PcDisplay& screen, int row, int column, float value) {
  screen.Locate(row, column);
  screen.Print(FormatNumber(value));
  screen.Print(" ");
  screen.EndLine();
}

}  // namespace

void DrawStatus(Game& game) {
  const GameState& s = game.state;
  PcDisplay& screen = game.platform.display();
  // The background is exactly as wide as a full bar: 10 points, or 20 with the cheat bonus.
  screen.Box(8, 8, 47 + 4 * s.cheatBonus, 15, colour::kBlack);
  if (s.health > 0)
    screen.Box(8, 8, 7 + 4 * s.health, 15, s.health > 3 ? colour::kLightCyan : colour::kRed);
  if (s.grenades > 0) {
    PrintCount(screen, 2, 37, s.grenades);
    DrawSprite(game, kGrenadeIcon, kCentred6x6, 280, 12, 2);
  }
  if (s.hasUzi == 1) DrawSprite(game, kUziIcon, kCentred6x6, 16, 24, 2);
  if (s.hasShotgun == 1) DrawSprite(game, kShotgunIcon, kCentred6x6, 32, 24, 2);
  // In a boss fight no villains are left to count, so the count never covers the boss bar.
  if (s.enemiesLeft > 0) PrintCount(screen, 2, 19, s.enemiesLeft);
  if (s.bossEnergy > 0) {
    const float left = 150 - 10 * s.difficulty;
    screen.Box(left, 8, 169 + 10 * s.difficulty, 15, colour::kBlack);
    screen.Box(left, 8, 149 - 10 * s.difficulty + 2 * s.bossEnergy, 15, colour::kRed);
  }
}

}  // namespace purnakka
