#include "combat/weapon_effects.h"

#include <cmath>

#include "combat/shells_and_blood.h"
#include "game/game.h"
#include "game/weapon_numbers.h"
#include "graphics/graphics_atlas.h"
#include "graphics/sprite_painter.h"
#include "machine/float_math.h"
#include "machine/palette.h"
#include "machine/rounding.h"

namespace purnakka {
namespace {

constexpr int kCrosshairColour = colour::kWhite;

// A flash scattered at random around a point: r1 across, then r2 down.
void ScatteredFlash(Game& game, float x, float y, float spreadX, float spreadY, float size) {
  const float r1 = game.platform.Random();
  const float r2 = game.platform.Random();
  DrawEffect(game, x + 2 * spreadX * r1 - spreadX, y + 2 * spreadY * r2 - spreadY, size, size);
}

void DrawUziFlashes(Game& game, float cd) {
  const GameState& s = game.state;
  if (cd <= 0) return;
  // The impact starts as an upright sliver and ends flat; the muzzle flash does the opposite.
  DrawEffect(game, s.shotX, s.shotY, 5 - cd, cd);
  DrawEffect(game, s.muzzleX, s.muzzleY, 1.5f * cd, 5 - cd);
}

void DrawRevolverFlashes(Game& game, float cd) {
  const GameState& s = game.state;
  if (cd <= 10) return;
  // Half a sine wave over ten frames: the angle runs from 198 to 360 degrees, so the sine is
  // never above 0 and the heights never negative. At cd = 20 they are nearly, not quite, 0.
  const float wave = Sin(18 * cd * s.degToRad);
  DrawEffect(game, s.shotX, s.shotY, 10 - 0.5f * cd, -4 * wave);
  DrawEffect(game, s.muzzleX, s.muzzleY, cd - 10, -8 * wave);
}

void DrawShotgunFlashes(Game& game, float cd) {
  const GameState& s = game.state;
  if (cd <= 25) return;
  DrawEffect(game, s.shotX, s.shotY, 35 - cd, cd - 25);
  for (int i = 0; i < 2; ++i)
    ScatteredFlash(game, s.muzzleX, s.muzzleY, 24, 12, cd - 25);
}

// Three shrinking bursts a frame within 32 pixels of the throw; no harm done after the throw.
void DrawGrenadeBlast(Game& game, float cd) {
  const GameState& s = game.state;
  if (cd <= 0) return;
  for (int i = 0; i < 3; ++i)
    ScatteredFlash(game, s.shotX, s.shotY, 32, 32, 0.3f * cd);
}

void DrawCrosshair(Game& game, float w) {
  const GameState& s = game.state;
  PcDisplay& screen = game.platform.display();
  const float x = s.aimX;
  // After a gun shot the crosshair jumps up by the cooldown and settles a pixel a frame.
  const float y = w < weapon::kGrenade ? s.aimY - s.fireCooldown : s.aimY;
  if (w < weapon::kGrenade) {
    screen.Line(x - 6, y, x - 8, y, kCrosshairColour);
    screen.Line(x + 6, y, x + 8, y, kCrosshairColour);
    screen.Line(x, y - 6, x, y - 8, kCrosshairColour);
    screen.Line(x, y + 6, x, y + 8, kCrosshairColour);
  } else if (s.grenades > 0 || s.fireCooldown != 0) {
    screen.Line(x - 6, y, -1, y, kCrosshairColour);
    screen.Line(x + 6, y, 320, y, kCrosshairColour);
    screen.Line(x, y - 6, x, -1, kCrosshairColour);
    screen.Line(x, y + 6, x, 200, kCrosshairColour);
  } else {
    // Nothing left to throw.
    screen.Line(x - 2, y, x + 2, y, kCrosshairColour);
    screen.Line(x, y - 2, x, y + 2, kCrosshairColour);
  }
}

void MoveGun(Game& game) {
  GameState& s = game.state;
  Platform& machine = game.platform;
  if (s.health > 0) {
    const float r1 = machine.Random();
    const float r2 = machine.Random();
    const float r3 = machine.Random();
    const float r4 = machine.Random();
    s.gunX = s.aimX * 0.5f + 160 + (2 * s.shake * r1 - s.shake);
    s.gunY = s.aimY * 0.25f + 160 + s.fireCooldown + (2 * s.shake * r2 - s.shake);
    // Drawn anew every living frame: the last living frame's throw applies.
    s.gunDx = 16 * r3 - 8;
    s.gunDy = -8 - 8 * r4;
  } else {
    // The dead player's gun flies off; the driver ends the stage once it is below y = 300.
    s.gunX += s.gunDx;
    s.gunY += s.gunDy;
    s.gunDy += 1;
  }
}

}  // namespace

void DrawWeaponEffects(Game& game) {
  const GameState& s = game.state;
  const float cd = s.fireCooldown;
  const float w = s.firingWeapon;
  if (w == weapon::kUzi) {
    DrawUziFlashes(game, cd);
  } else if (w == weapon::kRevolver) {
    DrawRevolverFlashes(game, cd);
  } else if (w == weapon::kShotgun) {
    DrawShotgunFlashes(game, cd);
  } else if (w == weapon::kGrenade) {
    DrawGrenadeBlast(game, cd);
  }
  DrawCrosshairAndGun(game);
}

void DrawCrosshairAndGun(Game& game) {
  GameState& s = game.state;
  const float w = s.firingWeapon;
  DrawCrosshair(game, w);
  MoveGun(game);
  // No gun in hand with the grenade, though its position is kept up all the same.
  if (w < weapon::kGrenade) {
    DrawSprite(game, kGunSprite + 100 * RoundHalfEven(w), kCentred10x10, s.gunX, s.gunY,
               8 + 0.1f * s.fireCooldown);
  }
  if (s.shellY < 200) UpdateShell(game);
}

}  // namespace purnakka
