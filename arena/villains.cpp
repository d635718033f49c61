#include "arena/villains.h"

#include "game/game.h"
#include "game/game_rules.h"
#include "graphics/graphics_atlas.h"
#include "graphics/sprite_painter.h"
#include "machine/rounding.h"

namespace purnakka {
namespace {

constexpr float kGroundLine = 150;
constexpr float kNoLandingSize = 12;  // from this size on a villain falls through the ground
constexpr float kStrikeSize = 32;
constexpr float kVanishedSize = 0.1f;
constexpr float kRightWall = 319;

float GrowthFactor(float type, float level) {
  // Koipi comes on about twice as fast as the others.
  if (type == villain::kKoipi) return 1.04f + 0.06f * level;
  return 1.02f + 0.03f * level;
}

// A new villain takes the slot. Its frame and the slot's fireball stay as they are.
void Respawn(Game& game, int i) {
  GameState& s = game.state;
  s.enemyX[i] = game.platform.Random() * 319;
  s.enemyY[i] = 100;
  s.enemyDx[i] = 0;
  s.enemyDy[i] = 0;
  s.enemySize[i] = 1;
  if (game.platform.Random() < 0.5f) {
    s.enemyType[i] = villain::kNosso;
  } else {
    s.enemyType[i] = 1 + static_cast<float>(RoundHalfEven(game.platform.Random() * 2));
  }
  s.enemyHealth[i] = s.enemyType[i] == villain::kPala ? 6 : 3;
}

}  // namespace

void UpdateVillain(Game& game, int i) {
  GameState& s = game.state;
  Platform& machine = game.platform;

  s.enemyDy[i] += villain::kGravity;
  s.enemyX[i] += s.enemyDx[i];
  s.enemyY[i] += s.enemyDy[i];

  if (s.enemyHealth[i] > 0 && s.enemySize[i] < kNoLandingSize && s.enemyY[i] >= kGroundLine) {
    s.enemyY[i] = kGroundLine;
    s.enemyDx[i] = villain::HopSideways(machine.Random(), 4 + 2 * s.level);
    s.enemyDy[i] = villain::HopUp(machine.Random());
  }

  // Intentional: strict tests, a villain exactly at a wall does not bounce.
  if (s.enemyX[i] < 0) {
    s.enemyX[i] = 0;
    s.enemyDx[i] = -s.enemyDx[i];
  }
  if (s.enemyX[i] > kRightWall) {
    s.enemyX[i] = kRightWall;
    s.enemyDx[i] = -s.enemyDx[i];
  }

  if (s.enemyHealth[i] > 0) {
    s.enemySize[i] *= GrowthFactor(s.enemyType[i], s.level);
    s.enemyFrame[i] += 0.25f;
    if (s.enemyFrame[i] >= 4) s.enemyFrame[i] = 0;
  } else {
    s.enemySize[i] *= 0.9f;
    s.enemyFrame[i] = 4;
  }

  if (s.enemySize[i] > kStrikeSize || s.enemySize[i] < kVanishedSize) {
    // Intentional: a living villain shot down below the vanishing size also counts as a
    // strike, not a kill.
    if (s.enemyHealth[i] > 0) {
      s.health -= 2;
      s.shake += 20;
    } else {
      s.enemiesLeft -= 1;
      s.score += 100;
    }
    Respawn(game, i);
  }

  const float frame = static_cast<float>(FloorToInt(s.enemyFrame[i]));
  const int picture =
      RoundHalfEven(static_cast<float>(kVillainSprite) + 500 * s.enemyType[i] + 100 * frame);
  DrawSprite(game, picture, kCentred10x10, s.enemyX[i], s.enemyY[i], s.enemySize[i]);

  // Drawn on every call, thrower or not, so the sequence of draws per frame stays fixed.
  const float launch = machine.Random();
  if (s.enemyType[i] == villain::kPepe && s.projectileActive[i] == 0 && s.enemyHealth[i] > 0 &&
      launch < 0.02f + 0.03f * s.level) {
    s.projectileActive[i] = 1;
    s.projectileX[i] = s.enemyX[i];
    s.projectileY[i] = s.enemyY[i];
    s.projectileSize[i] = 0.2f * s.enemySize[i];
  }

  FlyFireball(game, i);
}

void FlyFireball(Game& game, int i) {
  GameState& s = game.state;
  if (s.projectileActive[i] <= 0) return;
  s.projectileSize[i] *= 1.1f;
  // Drawn in the frame in which it hits as well.
  DrawFireball(game, s.projectileX[i], s.projectileY[i], s.projectileSize[i]);
  if (s.projectileSize[i] > 10) {
    s.projectileActive[i] = 0;
    s.health -= 1;
    s.shake += 10;
  }
}

}  // namespace purnakka
