#pragma once

namespace purnakka {

struct Game;
class PcDisplay;

// The road scene behind the villains.
// Sky, ground, rocks, plants and rain of a level frame.
void DrawArena(Game& game);
// The episode's two sky bands and its ground around the horizon.
void DrawRoadBands(PcDisplay& screen, float episode, float horizonY);
// One scenery item drifts outwards and grows.
void AdvanceScenery(Game& game, int item, float spread, float growth, float limit);
// Where a scenery item is painted this frame: half the crosshair's motion the other way, and the
// shake's tremble (one random number, drawn even without shake).
float SceneryScreenX(Game& game, int item);

}  // namespace purnakka
