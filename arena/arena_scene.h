#pragma once

namespace purnakka {

struct Game;

// The road scene behind the villains.
// Sky, ground, rocks, plants and rain of a level frame.
void DrawArena(Game& game);
// One scenery item drifts outwards and grows.
void AdvanceScenery(Game& game, int item, float spread, float growth, float limit);

}  // namespace purnakka
