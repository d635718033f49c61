#include "arena/boss_fight.h"

#include "arena/arena_scene.h"
#include "arena/villains.h"
#include "game/game.h"
#include "graphics/graphics_atlas.h"
#include "graphics/sprite_painter.h"
#include "machine/palette.h"
#include "machine/rounding.h"

namespace purnakka {
namespace {

constexpr float kBossGround = 200;  // the bottom edge of the view
constexpr float kStrikeSize = 24;
constexpr float kRightWall = 319;
constexpr float kSceneryLimit = 16;
constexpr int kUpperSkyColour = colour::kLightRed;
constexpr int kLowerSkyColour = colour::kLightMagenta;
constexpr int kGroundColour = colour::kBrown;

// Each episode's boss wears its own colours: magenta and light magenta are raised by the episode.
ColourMap BossColours(float episode) {
  ColourMap colours;
  colours.Replace(colour::kMagenta, RoundHalfEven(colour::kMagenta + episode))
      .Replace(colour::kLightMagenta, RoundHalfEven(colour::kLightMagenta + episode));
  return colours;
}

int FramePicture(int base, float frame) {
  return RoundHalfEven(static_cast<float>(base) + 100 * static_cast<float>(FloorToInt(frame)));
}

}  // namespace

void DrawBossSkyBands(PcDisplay& screen, float horizonY) {
  screen.Box(0, 0, 319, 0.3f * horizonY + 100, kUpperSkyColour);
  screen.Box(0, 0.3f * horizonY + 100, 319, horizonY, kLowerSkyColour);
}

void DrawBossGroundBand(PcDisplay& screen, float horizonY) {
  screen.Box(0, horizonY, 319, 200, kGroundColour);
}

void DrawBossFigure(Game& game, const BossFigure& boss) {
  const ColourMap colours = BossColours(boss.episode);
  DrawSprite(game, FramePicture(kBossBodySprite, boss.frame), kCentred10x10, boss.x, boss.y,
             boss.size, &colours);
  DrawSprite(game, FramePicture(kBossHeadSprite, boss.frame), kCentred10x10, boss.headX, boss.headY,
             boss.headSize, &colours);
}

void DrawBossSky(Game& game) {
  GameState& s = game.state;
  const float horizonY = 220 - 0.2f * s.aimY + (game.platform.Random() * s.shake * 4 - 2 * s.shake);
  game.bossHorizonY = horizonY;
  DrawBossSkyBands(game.platform.display(), horizonY);
  for (int i = 0; i < 3; ++i) {
    const float x = SceneryScreenX(game, i);
    DrawSprite(game, kRockSprite, kStanding10x5, x, horizonY, s.scenerySize[i]);
    AdvanceScenery(game, i, 1.02f, 1.01f, kSceneryLimit);
  }
}

void UpdateBoss(Game& game) {
  GameState& s = game.state;
  Platform& machine = game.platform;

  s.bossDy += 1;
  s.bossX += s.bossDx;
  s.bossY += s.bossDy;

  // A dead boss no longer lands: it falls out of the view.
  if (s.bossY >= kBossGround && s.bossEnergy > 0) {
    s.bossY = kBossGround;
    s.bossDx = machine.Random() * (8 + 4 * s.episode) - (4 + 2 * s.episode);
    s.bossDy = -6 - machine.Random() * 14;
    s.shake += 5;
  }

  // Intentional: strict tests, as for the villains.
  if (s.bossX < 0) {
    s.bossX = 0;
    s.bossDx = -s.bossDx;
  }
  if (s.bossX > kRightWall) {
    s.bossX = kRightWall;
    s.bossDx = -s.bossDx;
  }

  if (s.bossEnergy > 0) {
    s.bossSize *= 1.05f;
    s.bossFrame += 0.25f;
    if (s.bossFrame >= 4) s.bossFrame = 0;
  } else {
    s.bossSize *= 0.9f;
    s.bossFrame = 4;
  }

  // A strike leaves the boss in the fight; it comes on again from a fifth of its size.
  if (s.bossSize > kStrikeSize) {
    s.health -= 5;
    s.shake += 30;
    s.bossSize *= 0.2f;
  }

  if (s.bossEnergy > 0) {
    s.bossHeadX = s.bossX;
    s.bossHeadY = s.bossY - 7 * s.bossSize;
    s.bossHeadSize = s.bossSize;
  } else {
    // The head flies off along the velocity of the last hit, under gravity.
    s.bossHeadX += s.bossHeadDx;
    s.bossHeadY += s.bossHeadDy;
    s.bossHeadDy += 1;
    s.bossHeadSize *= 0.9f;
  }
  DrawBossFigure(game, {.frame = s.bossFrame,
                        .x = s.bossX,
                        .y = s.bossY,
                        .size = s.bossSize,
                        .headX = s.bossHeadX,
                        .headY = s.bossHeadY,
                        .headSize = s.bossHeadSize,
                        .episode = s.episode});
}

void DrawBossGround(Game& game) {
  GameState& s = game.state;
  const float horizonY = game.bossHorizonY;
  DrawBossGroundBand(game.platform.display(), horizonY);
  const int plant = RoundHalfEven(static_cast<float>(kPlantSprite) + 100 * s.episode);
  for (int i = 3; i < kSceneryItems; ++i) {
    const float x = SceneryScreenX(game, i);
    DrawSprite(game, plant, kStandingLow10x10, x, horizonY, s.scenerySize[i]);
    AdvanceScenery(game, i, 1.1f, 1.05f, kSceneryLimit);
  }
}

void UpdateBossProjectile(Game& game, int slot) {
  GameState& s = game.state;
  // Drawn on every call, so the sequence of draws per frame stays fixed.
  const float launch = game.platform.Random();
  if (s.projectileActive[slot] == 0 && s.bossEnergy > 0 && launch < 0.05f) {
    s.projectileActive[slot] = 1;
    s.projectileX[slot] = s.bossX;
    s.projectileY[slot] = s.bossY;
    s.projectileSize[slot] = 0.2f * s.bossSize;
  }
  FlyFireball(game, slot);
}

}  // namespace purnakka
