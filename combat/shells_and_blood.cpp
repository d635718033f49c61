#include "combat/shells_and_blood.h"

#include <cmath>

#include "game/game.h"
#include "graphics/graphics_atlas.h"
#include "graphics/sprite_painter.h"
#include "machine/palette.h"
#include "machine/rounding.h"

namespace purnakka {
namespace {

constexpr std::uint8_t kBloodColour = colour::kRed;
constexpr float kBelowScreen = 200;

}  // namespace

void SprayBlood(Game& game, float x, float y) {
  GameState& s = game.state;
  // A spray takes all twenty droplets, also those still in the air.
  for (int i = 0; i < kBloodDroplets; ++i) {
    const float r1 = game.platform.Random();
    const float r2 = game.platform.Random();
    s.bloodX[i] = x;
    s.bloodY[i] = y;
    s.bloodDx[i] = 4 - 8 * r1;
    s.bloodDy[i] = -12 * r2;
  }
}

void ResetBlood(Game& game) {
  GameState& s = game.state;
  for (int i = 0; i < kBloodDroplets; ++i) {
    s.bloodY[i] = kBelowScreen;
    s.bloodDy[i] = 0;
  }
}

void UpdateBlood(Game& game) {
  GameState& s = game.state;
  PcDisplay& screen = game.platform.display();
  for (int i = 0; i < kBloodDroplets; ++i) {
    s.bloodX[i] += s.bloodDx[i];
    s.bloodY[i] += s.bloodDy[i];
    s.bloodDy[i] += 1;
    // Droplets below the screen keep falling unseen; there is no in-use flag.
    if (!(s.bloodY[i] < kBelowScreen) || std::isnan(s.bloodX[i])) continue;
    // Always 3 x 3: only the first corner is rounded.
    const std::int64_t left = RoundHalfEven(s.bloodX[i] - 1);
    const std::int64_t top = RoundHalfEven(s.bloodY[i] - 1);
    screen.FillRect(left, top, left + 2, top + 2, kBloodColour);
  }
}

void UpdateShell(Game& game) {
  GameState& s = game.state;
  s.shellX += s.shellDx;
  s.shellY += s.shellDy;
  s.shellDy += 1;
  // The caller tested y before the move, so the shell is drawn once more as it leaves.
  DrawSprite(game, kShellSprite, kCentred6x6, s.shellX, s.shellY, 3);
}

}  // namespace purnakka
