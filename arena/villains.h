#pragma once

namespace purnakka {

struct Game;

// The hopping villains and their fireballs.
// Moves, grows, strikes, dies, respawns and draws one slot.
void UpdateVillain(Game& game, int slot);

}  // namespace purnakka
