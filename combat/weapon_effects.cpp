#include "combat/weapon_effects.h"

#include "game/game.h"

namespace purnakka {

void DrawWeaponEffects(Game& /*game*/) {}

void DrawCrosshairAndGun(Game& /*game*/) {}

}  // namespace purnakka
