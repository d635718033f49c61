/*
 * Moves and paints the actors of a side-view scene and writes its captions. The two Place
 * functions have to run once before the frame loop; in each frame DrawSceneBackdrop goes first,
 * because its three boxes cover the whole page, and the actors and caption are painted over it.
 * Positions, speeds and the shake live in the shared GameState.
 */
#include "scenes/outdoor_scene.h"

#include "game/game.h"
#include "game/game_rules.h"
#include "graphics/graphics_atlas.h"
#include "graphics/sprite_painter.h"
#include "machine/palette.h"
#include "machine/rounding.h"

namespace purnakka {
namespace {

// The scenes' villains hop as far sideways as in a level's second stage.
constexpr float kSceneHopReach = 6;

constexpr int kFirstTree = 3;
constexpr int kTreeSprite = kPlantSprite + 100;
// One past the living cycle, whose pictures run from 0 to 3.
constexpr int kDeadFrame = 4;
constexpr float kBossGroundY = 130;

}  // namespace

// The speed grows before the step, so from rest he falls 1 pixel, then 2, then 3. `landed` has to
// set an upward bossDy, or the fall speed would go on growing while he is held at the ground.
void BounceBoss(Game& game, void (*landed)(Game& game)) {
  GameState& s = game.state;
  s.bossDy += 1;
  s.bossX += s.bossDx;
  s.bossY += s.bossDy;
  if (s.bossY >= kBossGroundY) {
    s.bossY = kBossGroundY;
    landed(game);
  }
  StopAtWalls(s.bossX, s.bossDx);
}

// Changes the caller's own variables: x = -3 with dx = -4 becomes 0 and 4, so the next step leads
// inwards.
void StopAtWalls(float& x, float& dx) {
  if (x < 0) {
    x = 0;
    dx = -dx;
  }
  if (x > 319) {
    x = 319;
    dx = -dx;
  }
}

void PlaceSceneVillains(Game& game) {
  GameState& s = game.state;
  for (int i = 0; i < kSceneVillains; ++i) {
    s.enemyX[i] = game.platform.Random() * 319;
    s.enemyY[i] = kSceneGroundY;
    s.enemyDx[i] = 0;
    s.enemyDy[i] = 0;
    s.enemySize[i] = 4;
    s.enemyFrame[i] = 0;
    s.enemyHealth[i] = 1;
  }
}

void PlaceSceneTrees(Game& game) {
  GameState& s = game.state;
  for (int i = kFirstTree; i < kFirstTree + 3; ++i) {
    s.sceneryX[i] = game.platform.Random() * 320 - 160;
    s.scenerySize[i] = game.platform.Random() * 7 + 1;
  }
}

void DrawSceneBackdrop(Game& game) {
  GameState& s = game.state;
  Platform& machine = game.platform;
  PcDisplay& screen = machine.display();
  // At shake 5 the horizon lies between 140 and 160; at 0 it rests at 150 and the sky ends at 120.
  const float horizonY = 150 + machine.Random() * s.shake * 4 - s.shake * 2;
  // Lowered before the trees are drawn: when the horizon used 5, they sway by at most 4 pixels.
  if (s.shake > 0) s.shake -= 1;
  const float skyEnd = 0.3f * horizonY + 75;
  screen.Box(0, 0, 319, skyEnd, colour::kLightBlue);
  screen.Box(0, skyEnd, 319, horizonY, colour::kCyan);
  screen.Box(0, horizonY, 319, 200, colour::kGreen);
  for (int i = kFirstTree; i < kFirstTree + 3; ++i) {
    // Each tree draws its own jitter.
    const float x = s.sceneryX[i] + 160 + machine.Random() * s.shake * 2 - s.shake;
    DrawSprite(game, kTreeSprite, kStandingLow10x10, x, horizonY, s.scenerySize[i]);
  }
}

void UpdateSceneVillains(Game& game) {
  GameState& s = game.state;
  for (int i = 0; i < kSceneVillains; ++i) {
    const bool alive = s.enemyHealth[i] > 0;
    s.enemyDy[i] += villain::kGravity;
    s.enemyX[i] += s.enemyDx[i];
    s.enemyY[i] += s.enemyDy[i];
    if (s.enemyY[i] >= kSceneGroundY) {
      s.enemyY[i] = kSceneGroundY;
      if (alive) {
        s.enemyDx[i] = villain::HopSideways(game.platform.Random(), kSceneHopReach);
        s.enemyDy[i] = villain::HopUp(game.platform.Random());
      } else {
        s.enemyDx[i] = 0;
      }
    }
    StopAtWalls(s.enemyX[i], s.enemyDx[i]);
    if (alive) {
      // A quarter per frame holds each picture for four frames.
      s.enemyFrame[i] += 0.25f;
      if (s.enemyFrame[i] >= 4) s.enemyFrame[i] = 0;
    } else {
      s.enemyFrame[i] = kDeadFrame;
    }
    const int offset = kVillainSprite + 100 * FloorToInt(s.enemyFrame[i]);
    // The dead lie flat, lower down.
    const float y = alive ? s.enemyY[i] : s.enemyY[i] + 3 * s.enemySize[i];
    DrawSprite(game, offset, kCentred10x10, s.enemyX[i], y, s.enemySize[i]);
  }
}

void WriteCaption(Game& game, std::span<const Caption> captions, float sceneFrame) {
  PcDisplay& screen = game.platform.display();
  // Where ranges overlap, the earlier caption in the list wins.
  for (const Caption& c : captions) {
    if (sceneFrame < c.first || sceneFrame > c.last) continue;
    if (c.upper) PrintPlaced(screen, Text(game.language, *c.upper));
    if (c.lower) PrintPlaced(screen, Text(game.language, *c.lower));
    return;
  }
}

}  // namespace purnakka
