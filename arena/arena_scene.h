#pragma once

namespace purnakka {

struct Game;
class PcDisplay;

// The road scene behind the villains.
// Sky, ground, rocks, plants and rain of a level frame. Out of line: the browser build leaves it,
// which never waits, out of the instrumented loop that does (backends/web/web_build.cmake).
[[gnu::noinline]] void DrawArena(Game& game);
// The episode's two sky bands and its ground around the horizon.
void DrawRoadBands(PcDisplay& screen, float episode, float horizonY);
// One scenery item drifts outwards and grows.
void AdvanceScenery(Game& game, int item, float spread, float growth, float limit);
// Where a scenery item is painted this frame: half the crosshair's motion the other way, and the
// shake's tremble (one random number, drawn even without shake).
float SceneryScreenX(Game& game, int item);

}  // namespace purnakka
