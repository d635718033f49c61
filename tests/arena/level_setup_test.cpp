/*
 * Runs SetUpLevel on a prepared game and checks the order of its random draws, what it resets and
 * what it leaves alone. One test traces known random numbers to the fields they end in. The other
 * fills the state with leftovers of an earlier fight, once for each difficulty, and looks at what
 * survives.
 */
#include "arena/level_setup.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace purnakka {
namespace {

using testing::ArenaGame;

TEST(SetUpLevel, DrawsVillainsThenBossThenSceneryXBeforeSize) {
  ArenaGame a;
  float values[20];
  for (int k = 0; k < 20; ++k) {
    // Distinct multiples of 1/32 are exact in a float and reveal any swapped draw. The boss gets
    // the fourth: 4/32 * 319 = 39.875. The 20 numbers serve three villains, one boss and eight
    // scenery items with two each.
    values[k] = static_cast<float>(k + 1) / 32;
    a.random.Add(values[k]);
  }
  SetUpLevel(a.game);
  EXPECT_EQ(a.random.draws(), 20);
  for (int i = 0; i < kVillainSlots; ++i)
    EXPECT_FLOAT_EQ(a.s.enemyX[i], values[i] * 319) << i;
  EXPECT_FLOAT_EQ(a.s.bossX, values[3] * 319);
  for (int i = 0; i < kSceneryItems; ++i) {
    EXPECT_FLOAT_EQ(a.s.sceneryX[i], values[4 + 2 * i] * 320 - 160) << i;
    EXPECT_FLOAT_EQ(a.s.scenerySize[i], values[5 + 2 * i] * 7 + 1) << i;
  }
}

TEST(SetUpLevel, StartsAFreshArenaButKeepsThePlayersPossessions) {
  struct Row {
    float difficulty, enemiesLeft;
  };
  // The number of enemies is 5 * (difficulty + 1).
  for (const Row row : {Row{0, 5}, Row{1, 10}, Row{2, 15}, Row{3, 20}}) {
    ArenaGame a;
    GameState& s = a.s;
    s.difficulty = row.difficulty;
    s.hasUzi = 1;
    s.weapon = 0;
    s.health = 7;
    s.score = 1234;
    s.grenades = 2;
    s.shake = 9;
    s.bossEnergy = 5;
    s.bossHeadY = 321;
    for (int i = 0; i < kVillainSlots; ++i) {
      s.enemyType[i] = 3;
      s.enemyHealth[i] = -1;
      s.enemyFrame[i] = 4;
      s.projectileActive[i] = 1;
      s.projectileX[i] = 42;
      s.projectileSize[i] = 3;
    }
    s.bloodY.fill(50);
    s.rainY.fill(77);
    SetUpLevel(a.game);
    SCOPED_TRACE(row.difficulty);
    EXPECT_EQ(s.enemiesLeft, row.enemiesLeft);
    EXPECT_EQ(s.weapon, 1);  // the revolver, even with the uzi owned
    EXPECT_EQ(s.aimX, 160);
    EXPECT_EQ(s.aimY, 100);
    // Rows end at 199, so 200 puts the shell, and the blood below, just under the page.
    EXPECT_EQ(s.shellY, 200);
    EXPECT_EQ(s.shake, 0);
    EXPECT_EQ(s.bossEnergy, 0);
    EXPECT_EQ(s.bossY, 0);
    EXPECT_EQ(s.bossSize, 1);
    EXPECT_EQ(s.bossHeadY, 321);
    for (int i = 0; i < kVillainSlots; ++i) {
      EXPECT_EQ(s.enemyY[i], 0);
      EXPECT_EQ(s.enemySize[i], 1);
      EXPECT_EQ(s.enemyType[i], 0);
      EXPECT_EQ(s.enemyHealth[i], 3);
      EXPECT_EQ(s.enemyFrame[i], 0);
      EXPECT_EQ(s.projectileActive[i], 0);
      EXPECT_EQ(s.projectileX[i], 42);  // an inactive fireball keeps where it was
      EXPECT_EQ(s.projectileSize[i], 3);
    }
    for (float y : s.bloodY)
      EXPECT_EQ(y, 200);
    for (float y : s.rainY)
      EXPECT_EQ(y, 77);
    EXPECT_EQ(s.health, 7);
    EXPECT_EQ(s.score, 1234);
    EXPECT_EQ(s.hasUzi, 1);
    EXPECT_EQ(s.grenades, 2);
  }
}

}  // namespace
}  // namespace purnakka
