#include "combat/pickups.h"

#include "game/game.h"
#include "graphics/graphics_atlas.h"
#include "graphics/sprite_painter.h"
#include "platform/rounding.h"

namespace purnakka {
namespace {

constexpr float kMedicine = 1;
constexpr float kGrenade = 2;
constexpr float kUzi = 3;
constexpr float kShotgun = 4;

void Collect(GameState& s) {
  if (s.pickupType == kMedicine) {
    // Medicine never lifts health past the limit (10, or 20 with the cheat bonus) and does
    // nothing for the dead; at the limit it is collected and lost.
    if (s.health > 0 && s.health < 10 && s.cheatBonus == 0) s.health += 1;
    if (s.health > 0 && s.health < 20 && s.cheatBonus == 10) s.health += 1;
  } else if (s.pickupType == kGrenade) {
    s.grenades += 1;
  } else if (s.pickupType == kUzi) {
    // Chosen at once; it comes into hand when the cooldown allows.
    s.hasUzi = 1;
    s.weapon = 0;
  } else if (s.pickupType == kShotgun) {
    s.hasShotgun = 1;
    s.weapon = 2;
  }
  s.pickupType = 0;
}

}  // namespace

void DropPickup(Game& game, float x, float y) {
  GameState& s = game.state;
  Platform& machine = game.platform;
  const float r1 = machine.Random();
  const float r2 = machine.Random();
  const float r3 = machine.Random();
  // r4 and r5 are drawn whatever is owned, so the sequence of draws stays fixed.
  const float r4 = machine.Random();
  const float r5 = machine.Random();
  s.pickupX = x;
  s.pickupY = y;
  s.pickupDx = 16 * r1 - 8;
  s.pickupDy = -16 * r2;
  s.pickupType = r3 < 0.3f ? kGrenade : kMedicine;
  // The shotgun only after the uzi; a weapon owned is never dropped again.
  if (s.hasUzi == 0 && r4 < 0.5f) s.pickupType = kUzi;
  if (s.hasUzi == 1 && s.hasShotgun == 0 && r5 < 0.3f) s.pickupType = kShotgun;
}

void UpdatePickup(Game& game) {
  GameState& s = game.state;
  // Runs with no pickup too: an invisible point moves and nothing is collected.
  s.pickupX += s.pickupDx;
  s.pickupY += s.pickupDy;
  s.pickupDy += 1;
  // The side edges reverse the horizontal speed and halve it.
  if (s.pickupX < 0) {
    s.pickupX = 0;
    s.pickupDx = -0.5f * s.pickupDx;
  }
  if (s.pickupX > 319) {
    s.pickupX = 319;
    s.pickupDx = -0.5f * s.pickupDx;
  }
  if (s.pickupY > 199) Collect(s);
  if (s.pickupType > 0) {
    DrawSprite(game, kPickupBase + 36 * RoundHalfEven(s.pickupType), kCentred6x6, s.pickupX,
               s.pickupY, 4);
  }
}

}  // namespace purnakka
