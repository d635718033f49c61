/*
 * Paints one frame of the level's backdrop from back to front: sky and ground bands, three rocks,
 * the plants, then rain when the episode is 1. Each scenery item is painted where it stands and
 * only then moved, so GameState carries its next place and size to the following frame. The
 * horizon, the scenery's tremble and a restarted item share the platform's random source, so
 * reordering these calls changes which number each one gets.
 */
#include "arena/arena_scene.h"

#include "game/game.h"
#include "graphics/graphics_atlas.h"
#include "graphics/sprite_painter.h"
#include "machine/palette.h"
#include "machine/rounding.h"

namespace purnakka {
namespace {

struct SceneColours {
  int upperSky;
  int lowerSky;
  int ground;
};

// By episode; only the second one has rain.
constexpr SceneColours kSceneColours[] = {
    {.upperSky = colour::kLightBlue, .lowerSky = colour::kCyan, .ground = colour::kBrown},
    {.upperSky = colour::kBlue, .lowerSky = colour::kLightBlue, .ground = colour::kCyan},
    {.upperSky = colour::kDarkGrey, .lowerSky = colour::kCyan, .ground = colour::kDarkGrey},
};
constexpr int kRainColour = colour::kBlue;
constexpr float kRainFall = 4;
constexpr float kRocksSpread = 1.02f, kRocksGrowth = 1.01f;
constexpr float kPlantsSpread = 1.1f, kPlantsGrowth = 1.05f;
constexpr float kSceneryLimit = 12;

SceneColours ColoursFor(float episode) {
  const int e = RoundHalfEven(episode);
  // An episode outside 0 to 2 gets the first set, so the table is not read past its ends.
  if (e >= 0 && e < 3) return kSceneColours[e];
  return kSceneColours[0];
}

void DrawRain(Game& game) {
  GameState& s = game.state;
  PcDisplay& screen = game.platform.display();
  for (int i = 0; i < kRainDrops; ++i) {
    screen.Point(s.rainX[i], s.rainY[i], kRainColour);
    s.rainY[i] += kRainFall;
    // Subtracting 200 keeps the overshoot: a drop at 198 falls to 202 and comes back at 2.
    if (s.rainY[i] > 199) s.rainY[i] -= 200;
  }
}

}  // namespace

void DrawRoadBands(PcDisplay& screen, float episode, float horizonY) {
  const SceneColours colours = ColoursFor(episode);
  screen.Box(0, 0, 319, 0.3f * horizonY, colours.upperSky);
  screen.Box(0, 0.3f * horizonY, 319, horizonY, colours.lowerSky);
  screen.Box(0, horizonY, 319, 199, colours.ground);
}

void DrawArena(Game& game) {
  GameState& s = game.state;
  // With the crosshair at 100 and no shake the horizon lies at 100; a shake of 5 moves it by up to
  // 10 either way.
  const float horizonY = 120 - 0.2f * s.aimY + (game.platform.Random() * s.shake * 4 - 2 * s.shake);
  DrawRoadBands(game.platform.display(), s.episode, horizonY);

  for (int i = 0; i < 3; ++i) {
    const float x = SceneryScreenX(game, i);
    DrawSprite(game, kRockSprite, kStanding10x5, x, horizonY, s.scenerySize[i]);
    AdvanceScenery(game, i, kRocksSpread, kRocksGrowth, kSceneryLimit);
  }
  // Bush on the first level of an episode, tree on the second, bare tree on the third.
  const int plant = RoundHalfEven(static_cast<float>(kPlantSprite) + 100 * s.level);
  for (int i = 3; i < kSceneryItems; ++i) {
    const float x = SceneryScreenX(game, i);
    DrawSprite(game, plant, kCentred10x10, x, horizonY, s.scenerySize[i]);
    AdvanceScenery(game, i, kPlantsSpread, kPlantsGrowth, kSceneryLimit);
  }

  if (s.episode == 1) DrawRain(game);
}

float SceneryScreenX(Game& game, int item) {
  const GameState& s = game.state;
  // Positions count from the middle of the view: item 0 with the crosshair at 160 lands at 0 - 80
  // + 240 = 160.
  return s.sceneryX[item] - 0.5f * s.aimX + 240 + (game.platform.Random() * s.shake * 2 - s.shake);
}

void AdvanceScenery(Game& game, int item, float spread, float growth, float limit) {
  GameState& s = game.state;
  // Multiplying makes items far from the middle move faster. At a spread of 1.1 a plant at 100
  // passes 160 on the fifth call, at about 161, and restarts near 1 at size 1.
  s.sceneryX[item] *= spread;
  s.scenerySize[item] *= growth;
  // Intentional: strict tests, an item exactly at -160 or 160 stays where it is.
  if (s.sceneryX[item] < -160) {
    s.sceneryX[item] += 160;
    s.scenerySize[item] = 1;
  }
  if (s.sceneryX[item] > 160) {
    s.sceneryX[item] -= 160;
    s.scenerySize[item] = 1;
  }
  // An item at or near 0 hardly drifts, so its size is what ends its run; it then restarts at a
  // random place.
  if (s.scenerySize[item] > limit) {
    s.sceneryX[item] = game.platform.Random() * 320 - 160;
    s.scenerySize[item] = 1;
  }
}

}  // namespace purnakka
