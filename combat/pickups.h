#pragma once

namespace purnakka {

struct Game;

// The one falling pickup.
// Starts a pickup at the point.
void DropPickup(Game& game, float x, float y);
// Moves, collects and draws it, every frame.
void UpdatePickup(Game& game);

}  // namespace purnakka
