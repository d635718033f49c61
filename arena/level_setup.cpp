#include "arena/level_setup.h"

#include "game/game.h"
#include "game/game_rules.h"
#include "game/weapon_numbers.h"

namespace purnakka {

void SetUpLevel(Game& game) {
  GameState& s = game.state;
  Platform& machine = game.platform;
  s.aimX = 160;
  s.aimY = 100;
  s.aimDx = 0;
  s.aimDy = 0;
  s.fireCooldown = 0;
  s.weapon =
      weapon::kRevolver;  // every level starts with the revolver in hand, whatever else is owned
  s.shellY = 200;
  s.shake = 0;
  s.enemiesLeft = 5 + 5 * s.difficulty;
  s.pickupType = 0;
  for (int i = 0; i < kVillainSlots; ++i) {
    s.enemyX[i] = machine.Random() * 319;
    s.enemyY[i] = 0;
    s.enemyDx[i] = 0;
    s.enemyDy[i] = 0;
    s.enemySize[i] = 1;
    s.enemyFrame[i] = 0;
    s.enemyType[i] = villain::kNosso;
    s.enemyHealth[i] = 3;
    // The fireball's position and size stay; it is only put out.
    s.projectileActive[i] = 0;
  }
  s.bossX = machine.Random() * 319;
  s.bossY = 0;
  s.bossDx = 0;
  s.bossDy = 0;
  s.bossSize = 1;
  s.bossFrame = 0;
  s.bossEnergy = 0;  // the driver gives the boss its energy after the boss intro
  for (int i = 0; i < kSceneryItems; ++i) {
    s.sceneryX[i] = machine.Random() * 320 - 160;
    s.scenerySize[i] = machine.Random() * 7 + 1;
  }
  for (int i = 0; i < kBloodDroplets; ++i) {
    s.bloodY[i] = 200;
    s.bloodDy[i] = 0;
  }
}

}  // namespace purnakka
