#include "combat/pickups.h"

#include "game/game.h"
#include "game/game_rules.h"
#include "game/weapon_numbers.h"
#include "graphics/graphics_atlas.h"
#include "graphics/sprite_painter.h"
#include "machine/rounding.h"

namespace purnakka {
namespace {

void Collect(GameState& s) {
  if (s.pickupType == pickup::kMedicine) {
    // Medicine never lifts health past the limit (10, or 20 with the cheat bonus) and does
    // nothing for the dead; at the limit it is collected and lost.
    if (s.health > 0 && s.health < kHealthLimit && s.cheatBonus == 0) s.health += 1;
    if (s.health > 0 && s.health < kCheatHealthLimit && s.cheatBonus == kCheatBonus) s.health += 1;
  } else if (s.pickupType == pickup::kGrenade) {
    s.grenades += 1;
  } else if (s.pickupType == pickup::kUzi) {
    // Chosen at once; it comes into hand when the cooldown allows.
    s.hasUzi = 1;
    s.weapon = weapon::kUzi;
  } else if (s.pickupType == pickup::kShotgun) {
    s.hasShotgun = 1;
    s.weapon = weapon::kShotgun;
  }
  s.pickupType = pickup::kNone;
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
  s.pickupType = r3 < 0.3f ? pickup::kGrenade : pickup::kMedicine;
  // The shotgun only after the uzi; a weapon owned is never dropped again.
  if (s.hasUzi == 0 && r4 < 0.5f) s.pickupType = pickup::kUzi;
  if (s.hasUzi == 1 && s.hasShotgun == 0 && r5 < 0.3f) s.pickupType = pickup::kShotgun;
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
  if (s.pickupType > pickup::kNone) {
    DrawSprite(game, kPickupBase + 36 * RoundHalfEven(s.pickupType), kCentred6x6, s.pickupX,
               s.pickupY, 4);
  }
}

}  // namespace purnakka
