#pragma once

namespace purnakka {

struct Game;

// The hopping villains and their fireballs.
// Moves, grows, strikes, dies, respawns and draws one slot. Out of line, like DrawArena.
[[gnu::noinline]] void UpdateVillain(Game& game, int slot);
// Grows and draws the slot's fireball while it is in flight; it hits the player once it is near.
// The boss's fireballs fly the same way.
void FlyFireball(Game& game, int slot);

}  // namespace purnakka
