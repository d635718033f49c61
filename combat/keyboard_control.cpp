#include "combat/keyboard_control.h"

#include <string>
#include <string_view>

#include "combat/shells_and_blood.h"
#include "combat/shot_resolution.h"
#include "combat/weapon_effects.h"
#include "game/game.h"
#include "game/weapon_numbers.h"
#include "host_input/key_table.h"
#include "machine/text_case.h"

namespace purnakka {
namespace {

void FireGun(GameState& s, Platform& machine) {
  const float w = s.firingWeapon;
  if (s.fireCooldown != 0 || s.health <= 0) return;
  s.fireCooldown = CooldownAfterFiring(w);
  s.shotX = s.aimX;
  s.shotY = s.aimY;
  s.muzzleX = s.aimX * 0.5f + 160;
  s.muzzleY = s.aimY * 0.25f + 120;
  if (w == weapon::kUzi) {
    // A shell still in flight is simply replaced by the new one.
    s.shellX = s.aimX * 0.5f + 160;
    s.shellY = s.aimY * 0.25f + 160;
    const float r1 = machine.Random();
    const float r2 = machine.Random();
    s.shellDx = 4 + 8 * r1;
    s.shellDy = -12 * r2;
  }
  s.shotsFired += 1;
}

void ThrowGrenade(GameState& s) {
  if (s.grenades <= 0 || s.fireCooldown != 0 || s.health <= 0) return;
  s.fireCooldown = CooldownAfterFiring(weapon::kGrenade);
  s.shotX = s.aimX;
  s.shotY = s.aimY;
  s.grenades -= 1;
  s.shake += 10;
  s.shotsFired += 1;
}

// The key of the frame; the first match acts and the rest are skipped.
Task<> ActOnKey(Game& game) {
  GameState& s = game.state;
  const std::string_view key = s.keyText;
  if (key == kKeyEscape) {
    // Self-destruction: also when already dead, and also from a negative health.
    s.health = 0;
  } else if (key == "P" || key == "p") {
    co_await WaitForPauseKey(game);
  } else if (key == "1" || key == "!") {
    if (s.health > 0) s.weapon = weapon::kRevolver;
  } else if (key == "2" || key == "\"") {
    if (s.hasUzi == 1 && s.health > 0) s.weapon = weapon::kUzi;
  } else if (key == "3" || key == "#") {
    if (s.hasShotgun == 1 && s.health > 0) s.weapon = weapon::kShotgun;
  } else if (key == "4" || key == kKeyShiftFour) {
    if (s.grenades > 0 && s.health > 0) s.weapon = weapon::kGrenade;
  } else if (key == kKeyLeft) {
    s.aimDx = -1;
    s.aimDy = 0;
  } else if (key == kKeyRight) {
    s.aimDx = 1;
    s.aimDy = 0;
  } else if (key == kKeyUp) {
    s.aimDy = -1;
    s.aimDx = 0;
  } else if (key == kKeyDown) {
    s.aimDy = 1;
    s.aimDx = 0;
  } else if (key == kKeySpace) {
    if (s.firingWeapon < weapon::kGrenade) {
      FireGun(s, game.platform);
    } else {
      ThrowGrenade(s);
    }
  }
}

// The direction persists: the crosshair glides until an edge holds it or another arrow turns it.
void MoveCrosshair(GameState& s) {
  s.aimX += 8 * s.aimDx;
  s.aimY += 8 * s.aimDy;
  if (s.aimX < 0) s.aimX = 0;
  if (s.aimX > 319) s.aimX = 319;
  if (s.aimY < 0) s.aimY = 0;
  if (s.aimY > 199) s.aimY = 199;
}

}  // namespace

Task<> HandleKeys(Game& game) {
  GameState& s = game.state;
  // A new choice comes into hand only once the cooldown is over, and never for the dead.
  if (s.fireCooldown == 0 && s.health > 0) s.firingWeapon = s.weapon;
  s.keyText = game.platform.ReadKey();
  co_await ActOnKey(game);
  MoveCrosshair(s);
  DrawWeaponEffects(game);
  // The shot is recognised by the cooldown still at its fresh value, so before the count-down.
  ResolveShot(game);
  if (s.fireCooldown > 0) s.fireCooldown -= 1;
  UpdateBlood(game);
  if (s.shake > 0) s.shake -= 1;
}

Task<> WaitForPauseKey(Game& game) {
  Platform& machine = game.platform;
  machine.SetPaused(true);
  for (;;) {
    const std::string key = machine.ReadKey();
    if (key.empty()) {
      // Sleep instead of spinning; a run whose input has run out can never leave the pause.
      if (!co_await machine.IdleWait()) co_await machine.EndProgram(0);
      continue;
    }
    // Every other key is read and lost; the down arrow ("\0P") is not "P".
    if (ToCapitals(key) == "P") {
      machine.SetPaused(false);
      co_return;
    }
  }
}

}  // namespace purnakka
