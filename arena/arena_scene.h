#pragma once

namespace purnakka {

struct Game;

// The road scene behind the villains.
// Sky, ground, rocks, plants and rain of a level frame.
void DrawArena(Game& game);
// One scenery item drifts outwards and grows.
void AdvanceScenery(Game& game, int item, float spread, float growth, float limit);
// Where a scenery item is painted this frame: half the crosshair's motion the other way, and the
// shake's tremble (one random number, drawn even without shake).
float SceneryScreenX(Game& game, int item);

}  // namespace purnakka
