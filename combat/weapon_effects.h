#pragma once

namespace purnakka {

struct Game;

// Flashes, blast, crosshair and the gun in hand, drawn from the cooldown left.
// Impact and muzzle flashes or the grenade blast; ends with DrawCrosshairAndGun. Out of line,
// like DrawArena.
[[gnu::noinline]] void DrawWeaponEffects(Game& game);
// The crosshair, the gun (or its flight after death) and the shell.
void DrawCrosshairAndGun(Game& game);

}  // namespace purnakka
