/*
 * Pins down what one UpdateVillain call does to a villain slot: the move with its hop, the growth
 * or shrinking, the end by strike or kill, the respawn, the throw and the fireball. The tests
 * write values straight into GameState, run the call once or in a loop, and compare the state, a
 * pixel or the number of random draws. Scripted numbers are used up in order, so a script must
 * follow the steps inside the call: hop, respawn, launch.
 */
#include "arena/villains.h"

#include <gtest/gtest.h>

#include <array>

#include "machine/random.h"
#include "machine/rounding.h"
#include "support/test_game.h"

namespace purnakka {
namespace {

using testing::ArenaGame;

// A villain as level setup leaves it, in slot 0, and the player with 10 health.
void FreshVillain(GameState& s, float type = 0) {
  s.health = 10;
  s.enemiesLeft = 10;
  s.enemyX[0] = 100;
  s.enemyY[0] = 0;
  s.enemyDx[0] = 0;
  s.enemyDy[0] = 0;
  s.enemySize[0] = 1;
  s.enemyFrame[0] = 0;
  s.enemyType[0] = type;
  // Health is 3 whatever the type, though a respawned type 2 gets 6. Level, score, shake and the
  // fireball are left alone here, so a test that depends on them sets them itself.
  s.enemyHealth[0] = 3;
}

// --- Strikes of unshot villains

struct StrikeRow {
  float type, level;
  int growthSteps;  // the step at which the size passes 32
};

class VillainStrike : public ::testing::TestWithParam<StrikeRow> {};

// Runs the villain to one call before the strike, checks that no health is lost yet, then makes
// the one call that must strike. A growth that is too fast or too slow fails either way.
TEST_P(VillainStrike, StrikesAtTheGrowthStepOfItsTypeAndLevel) {
  const StrikeRow row = GetParam();
  ArenaGame a;
  // A hop's x speed runs from -6 to 6, so 0.5 gives 0. It also lies far above the launch chances,
  // so no fireball of a type 3 villain can take health before the strike.
  a.random.SetFallback(0.5f);  // hops straight up, never throws
  FreshVillain(a.s, row.type);
  a.s.level = row.level;
  for (int step = 1; step < row.growthSteps; ++step)
    UpdateVillain(a.game, 0);
  EXPECT_EQ(a.s.health, 10);
  // A successor would be back at size 1, so this shows that the first villain is still growing.
  EXPECT_GT(a.s.enemySize[0], 16);
  UpdateVillain(a.game, 0);
  EXPECT_EQ(a.s.health, 8);
  EXPECT_EQ(a.s.shake, 20);
  EXPECT_EQ(a.s.enemiesLeft, 10);
  EXPECT_EQ(a.s.enemySize[0], 1);  // a new villain has taken the slot
  EXPECT_EQ(a.s.enemyY[0], 100);
}

INSTANTIATE_TEST_SUITE_P(TypesAndLevels, VillainStrike,
                         ::testing::Values(StrikeRow{.type = 0, .level = 0, .growthSteps = 176},
                                           StrikeRow{.type = 0, .level = 1, .growthSteps = 72},
                                           StrikeRow{.type = 0, .level = 2, .growthSteps = 46},
                                           StrikeRow{.type = 2, .level = 0, .growthSteps = 176},
                                           StrikeRow{.type = 2, .level = 1, .growthSteps = 72},
                                           StrikeRow{.type = 2, .level = 2, .growthSteps = 46},
                                           StrikeRow{.type = 3, .level = 0, .growthSteps = 176},
                                           StrikeRow{.type = 3, .level = 1, .growthSteps = 72},
                                           StrikeRow{.type = 3, .level = 2, .growthSteps = 46},
                                           StrikeRow{.type = 1, .level = 0, .growthSteps = 89},
                                           StrikeRow{.type = 1, .level = 1, .growthSteps = 37},
                                           StrikeRow{.type = 1, .level = 2, .growthSteps = 24}));

// --- Respawn

struct RespawnRow {
  float typeTest;
  float typeDraw;  // used only when the type test is 0.5 or more
  float type;
  float health;
};

class VillainRespawn : public ::testing::TestWithParam<RespawnRow> {};

// A type test below 0.5 gives type 0. Otherwise the type is 1 plus the rounded double of the type
// number: 0.26 doubles to 0.52, which rounds to 1 and gives type 2.
TEST_P(VillainRespawn, TakesTheTypeFromTheTypeNumbersAndItsHealthFromTheType) {
  const RespawnRow row = GetParam();
  ArenaGame a;
  FreshVillain(a.s);
  // A dying villain shrinks by a tenth each call, here from 0.1 to 0.09. That is below the
  // vanishing size of 0.1, so a single call covers both death and respawn.
  a.s.enemyHealth[0] = 0;  // dying, and this call it vanishes
  a.s.enemySize[0] = 0.1f;
  a.s.enemyY[0] = 50;
  const bool typeDrawn = row.typeTest >= 0.5f;
  a.Script({0.5f, row.typeTest});
  if (typeDrawn) a.random.Add(row.typeDraw);
  a.random.Add(0.99f);  // the launch number
  UpdateVillain(a.game, 0);
  EXPECT_EQ(a.random.draws(), typeDrawn ? 4 : 3);
  EXPECT_EQ(a.random.left(), 0u);
  EXPECT_EQ(a.s.enemyType[0], row.type);
  EXPECT_EQ(a.s.enemyHealth[0], row.health);
  EXPECT_FLOAT_EQ(a.s.enemyX[0], 0.5f * 319);
  // The successor is still exactly where the respawn put it, at rest and at size 1, so the move
  // and the growth of this call come before the respawn.
  EXPECT_EQ(a.s.enemyY[0], 100);
  EXPECT_EQ(a.s.enemyDx[0], 0);
  EXPECT_EQ(a.s.enemyDy[0], 0);
  EXPECT_EQ(a.s.enemySize[0], 1);
  EXPECT_EQ(a.s.enemyFrame[0], 4);  // the successor is drawn once with the dying picture
}

INSTANTIATE_TEST_SUITE_P(
    TypeNumbers, VillainRespawn,
    ::testing::Values(RespawnRow{.typeTest = 0, .typeDraw = 0, .type = 0, .health = 3},
                      RespawnRow{.typeTest = 0.49f, .typeDraw = 0, .type = 0, .health = 3},
                      RespawnRow{.typeTest = 0.5f, .typeDraw = 0, .type = 1, .health = 3},
                      RespawnRow{.typeTest = 0.5f,
                                 .typeDraw = 0.25f,
                                 .type = 1,
                                 .health = 3},  // 0.5 rounds to the even 0
                      RespawnRow{.typeTest = 0.5f, .typeDraw = 0.26f, .type = 2, .health = 6},
                      RespawnRow{.typeTest = 0.9f, .typeDraw = 0.74f, .type = 2, .health = 6},
                      RespawnRow{.typeTest = 0.9f,
                                 .typeDraw = 0.75f,
                                 .type = 3,
                                 .health = 3},  // 1.5 rounds to the even 2
                      RespawnRow{.typeTest = 0.9f, .typeDraw = 0.99f, .type = 3, .health = 3}));

// Rounding to 0, 1 or 2 gives the middle result twice the share of either end: type numbers up to
// 0.25 give type 1, those from there to 0.75 type 2, the rest type 3. Halved by the type test,
// that makes 0.125, 0.25 and 0.125.
TEST(VillainRespawnChances, HalfAreNoessoeAQuarterPepeAnEighthEachKoipiAndPala) {
  ArenaGame a;
  PcgRandom generator(12345);
  a.platform.UseRandomSource(&generator);
  constexpr int kRespawns = 40000;
  std::array<int, 4> counts{};
  for (int n = 0; n < kRespawns; ++n) {
    a.s.enemyHealth[0] = 0;
    a.s.enemySize[0] = 0.1f;
    a.s.enemyY[0] = 50;
    UpdateVillain(a.game, 0);
    ++counts.at(static_cast<std::size_t>(a.s.enemyType[0]));
  }
  const std::array<double, 4> chances{0.5, 0.125, 0.25, 0.125};
  for (int type = 0; type < 4; ++type) {
    // At a chance of 0.5 the standard deviation over 40000 respawns is 0.0025, so the tolerance is
    // four of them to each side.
    EXPECT_NEAR(static_cast<double>(counts[type]) / kRespawns, chances[type], 0.01) << type;
  }
}

// --- Deaths, kills and strikes

TEST(VillainDeath, ADyingVillainFallsWithoutHoppingAndCountsOneKillWhenItVanishes) {
  ArenaGame a;
  a.random.SetFallback(0.99f);
  FreshVillain(a.s);
  a.s.enemyY[0] = 150;
  a.s.enemyDy[0] = -8;  // knocked upwards by the killing hit
  a.s.enemyHealth[0] = 0;
  int calls = 0;
  // The limit of 100 calls makes a villain that never vanishes fail the count below instead of
  // hanging the test.
  while (a.s.enemiesLeft == 10 && calls < 100) {
    UpdateVillain(a.game, 0);
    ++calls;
    if (a.s.enemiesLeft == 10) {
      EXPECT_EQ(a.random.draws(), calls) << "only the launch number while dying";
      EXPECT_EQ(a.s.enemyFrame[0], 4);
    }
  }
  EXPECT_EQ(calls, 22);  // 0.9 to the 22nd is the first power below 0.1
  EXPECT_EQ(a.s.enemiesLeft, 9);
  EXPECT_EQ(a.s.score, 100);
  EXPECT_EQ(a.s.health, 10);
  EXPECT_EQ(a.s.shake, 0);
  EXPECT_EQ(a.s.enemyFrame[0], 4);
  UpdateVillain(a.game, 0);
  // The frame advances by 0.25 a call and returns to 0 once it reaches 4, so the 4 left by the
  // dying picture becomes 0 here.
  EXPECT_EQ(a.s.enemyFrame[0], 0);  // the successor's animation restarts
  EXPECT_EQ(a.s.enemiesLeft, 9);
}

// The count is not held at zero: the first kill takes it from 1 to 0, the second to -1. A test for
// exactly zero after both calls would miss this.
TEST(VillainDeath, SeveralKillsInOneFrameCanTakeTheCountBelowZero) {
  ArenaGame a;
  a.s.enemiesLeft = 1;
  for (int i = 0; i < 2; ++i) {
    a.s.enemyHealth[i] = 0;
    a.s.enemySize[i] = 0.1f;
  }
  UpdateVillain(a.game, 0);
  UpdateVillain(a.game, 1);
  EXPECT_EQ(a.s.enemiesLeft, -1);
  EXPECT_EQ(a.s.score, 200);
}

// The size decides that a villain vanishes, its health what that counts as. With health left it
// costs the player 2 health and gives no score, however small it was shot.
TEST(VillainDeath, ALivingVillainShotBelowTheVanishingSizeCountsAsAStrike) {
  ArenaGame a;
  FreshVillain(a.s);
  a.s.enemyY[0] = 50;
  a.s.enemySize[0] = 0.05f;  // three hits at 0.3 each take a size of 1.85 there
  UpdateVillain(a.game, 0);
  EXPECT_EQ(a.s.health, 8);
  EXPECT_EQ(a.s.shake, 20);
  EXPECT_EQ(a.s.enemiesLeft, 10);
  EXPECT_EQ(a.s.score, 0);
  EXPECT_EQ(a.s.enemySize[0], 1);
}

// --- Hops and walls

TEST(VillainHop, ALandingVillainDrawsItsXSpeedThenItsYSpeed) {
  ArenaGame a;
  FreshVillain(a.s);
  a.s.level = 1;
  a.s.enemyY[0] = 149;
  a.s.enemyDy[0] = 3;
  // The third number is the launch number, which is drawn even for a type that cannot throw.
  a.Script({0.25f, 0.5f, 0.99f});
  UpdateVillain(a.game, 0);
  EXPECT_EQ(a.random.draws(), 3);
  EXPECT_EQ(a.s.enemyY[0], 150);
  EXPECT_FLOAT_EQ(a.s.enemyDx[0], -3);   // a quarter of the way from -6 to 6
  EXPECT_FLOAT_EQ(a.s.enemyDy[0], -11);  // half of the way from -6 to -16
}

// At size 12 the villain no longer lands, so the only draw is the launch number. The fall adds 1
// to its speed, and the new speed already moves it from 150 to 151.
TEST(VillainHop, AVillainOfSizeTwelveFallsThroughTheGround) {
  ArenaGame a;
  FreshVillain(a.s);
  a.s.enemyY[0] = 150;
  a.s.enemySize[0] = 12;
  UpdateVillain(a.game, 0);
  EXPECT_EQ(a.random.draws(), 1);
  EXPECT_EQ(a.s.enemyY[0], 151);
  EXPECT_EQ(a.s.enemyDy[0], 1);
}

struct WallRow {
  float x, dx;
  float xAfter, dxAfter;
};

class VillainWalls : public ::testing::TestWithParam<WallRow> {};

TEST_P(VillainWalls, BounceOnlyBeyondTheWall) {
  const WallRow row = GetParam();
  ArenaGame a;
  FreshVillain(a.s);
  a.s.enemyY[0] = 50;  // in the air: no hop
  a.s.enemyX[0] = row.x;
  a.s.enemyDx[0] = row.dx;
  UpdateVillain(a.game, 0);
  EXPECT_EQ(a.s.enemyX[0], row.xAfter);
  EXPECT_EQ(a.s.enemyDx[0], row.dxAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, VillainWalls,
    ::testing::Values(WallRow{.x = 1, .dx = -1, .xAfter = 0, .dxAfter = -1},
                      WallRow{.x = 0.5f, .dx = -1, .xAfter = 0, .dxAfter = 1},
                      WallRow{.x = 318, .dx = 1, .xAfter = 319, .dxAfter = 1},
                      WallRow{.x = 318.5f, .dx = 1, .xAfter = 319, .dxAfter = -1},
                      WallRow{.x = 0, .dx = 0, .xAfter = 0, .dxAfter = 0},
                      WallRow{.x = 319, .dx = 0, .xAfter = 319, .dxAfter = 0}));

// --- Pictures

struct PictureRow {
  float type, frame, health;
  int picture;  // frame number of the picture drawn
};

class VillainPicture : public ::testing::TestWithParam<PictureRow> {};

TEST_P(VillainPicture, ShowsTheWholePartOfTheFrameOfItsType) {
  const PictureRow row = GetParam();
  ArenaGame a;
  const int type = static_cast<int>(row.type);
  // Marks the first cell of the type's five pictures, which lie 100 cells apart, with 9 for the
  // expected one and 4 for the others, so that a single pixel tells which was drawn.
  for (int frame = 0; frame < 5; ++frame) {
    a.PaintPicture(kVillainSprite + 500 * type + 100 * frame, 1, frame == row.picture ? 9 : 4);
  }
  FreshVillain(a.s, row.type);
  a.s.enemyFrame[0] = row.frame;
  a.s.enemyHealth[0] = row.health;
  a.s.enemyY[0] = 49;
  a.s.enemyDy[0] = 0;
  a.s.enemySize[0] = 2;
  UpdateVillain(a.game, 0);
  // Grown to just over 2 (shrunk to 1.8 when dying), it shows its cells 2 pixels wide, so the
  // top left cell lies 10 pixels up and left of the centre (100, 50).
  EXPECT_EQ(a.Pixel(91, 41), 9);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, VillainPicture,
    ::testing::Values(
        PictureRow{.type = 0, .frame = 0.5f, .health = 3, .picture = 0},  // 0.75 shows frame 0
        PictureRow{.type = 1, .frame = 3.5f, .health = 3, .picture = 3},
        PictureRow{.type = 2, .frame = 1.25f, .health = 6, .picture = 1},
        PictureRow{.type = 3, .frame = 3.75f, .health = 3, .picture = 0},  // wraps to 0
        PictureRow{.type = 3, .frame = 2, .health = 0, .picture = 4}));    // dying

// --- Fireballs

struct LaunchRow {
  float type, health, level, launchNumber;
  bool launches;
};

class VillainLaunch : public ::testing::TestWithParam<LaunchRow> {};

// Only type 3 with health above 0 can throw, and only on a number below the level's chance. The
// number is drawn in any case, so the draws per call do not depend on who can throw.
TEST_P(VillainLaunch, OnlyALivingPepeWithNoFireballThrowsBelowTheLevelsChance) {
  const LaunchRow row = GetParam();
  ArenaGame a;
  FreshVillain(a.s, row.type);
  a.s.enemyHealth[0] = row.health;
  a.s.level = row.level;
  a.s.enemyY[0] = 50;
  a.s.enemySize[0] = 5;
  a.Script({row.launchNumber});
  UpdateVillain(a.game, 0);
  EXPECT_EQ(a.random.draws(), 1);
  EXPECT_EQ(a.s.projectileActive[0], row.launches ? 1 : 0);
  if (row.launches) {
    EXPECT_EQ(a.s.projectileX[0], a.s.enemyX[0]);
    EXPECT_EQ(a.s.projectileY[0], 51);  // where the villain is after this call's move
    // The fireball starts at a fifth of the grown villain and grows by a tenth in the same call:
    // at level 0 the size 5 becomes 5.1, a fifth is 1.02, and the fireball ends at 1.122.
    EXPECT_FLOAT_EQ(a.s.projectileSize[0], 0.2f * a.s.enemySize[0] * 1.1f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Throwers, VillainLaunch,
    ::testing::Values(
        LaunchRow{.type = 3, .health = 3, .level = 0, .launchNumber = 0.0199f, .launches = true},
        LaunchRow{.type = 3, .health = 3, .level = 0, .launchNumber = 0.02f, .launches = false},
        LaunchRow{.type = 3, .health = 3, .level = 1, .launchNumber = 0.049f, .launches = true},
        LaunchRow{.type = 3, .health = 3, .level = 2, .launchNumber = 0.079f, .launches = true},
        LaunchRow{.type = 3, .health = 3, .level = 2, .launchNumber = 0.081f, .launches = false},
        LaunchRow{.type = 0, .health = 3, .level = 2, .launchNumber = 0, .launches = false},
        LaunchRow{.type = 1, .health = 3, .level = 2, .launchNumber = 0, .launches = false},
        LaunchRow{.type = 2, .health = 3, .level = 2, .launchNumber = 0, .launches = false},
        LaunchRow{.type = 3, .health = 0, .level = 2, .launchNumber = 0, .launches = false}));

// The fireball belongs to the slot, not to the villain in it. It stays where it was thrown and
// grows by a tenth each call until it hits for 1 health.
TEST(VillainFireball, OutlivesItsThrowerAndBlocksTheSlotUntilItHits) {
  ArenaGame a;
  a.PaintPicture(kFireballSprite, 100, 14);
  FreshVillain(a.s, 3);
  a.s.enemyHealth[0] = 0;  // the thrower vanishes in this call
  a.s.enemySize[0] = 0.1f;
  a.s.enemyY[0] = 50;
  a.s.projectileActive[0] = 1;
  a.s.projectileX[0] = 60;
  a.s.projectileY[0] = 120;
  a.s.projectileSize[0] = 8;
  // Respawned as a Pepe, which would throw at once if the slot were free.
  a.Script({0.5f, 0.9f, 0.9f, 0});
  UpdateVillain(a.game, 0);
  EXPECT_EQ(a.s.enemyType[0], 3);
  EXPECT_EQ(a.s.projectileActive[0], 1);
  EXPECT_EQ(a.s.projectileX[0], 60);
  EXPECT_EQ(a.s.projectileY[0], 120);
  EXPECT_FLOAT_EQ(a.s.projectileSize[0], 8.8f);
  EXPECT_EQ(a.s.health, 10);

  a.random.SetFallback(0);
  UpdateVillain(a.game, 0);  // 9.68
  UpdateVillain(a.game, 0);  // 10.648: hits, and is drawn this once more
  // The launch number of this call was 0, yet no new fireball has started: the throw is decided
  // before the old fireball hits and frees the slot.
  EXPECT_EQ(a.s.projectileActive[0], 0);
  EXPECT_EQ(a.s.health, 9);
  EXPECT_EQ(a.s.shake, 10);
  EXPECT_EQ(a.Pixel(60, 120), 14);
  EXPECT_EQ(a.Pixel(60 + 50, 120), 14);

  UpdateVillain(a.game, 0);  // now the slot is free and the Pepe throws
  EXPECT_EQ(a.s.projectileActive[0], 1);
  EXPECT_EQ(a.s.projectileX[0], a.s.enemyX[0]);
}

// The hop numbers are drawn although the respawn in the same call discards the speeds made from
// them. The launch test comes last, so a successor can throw from its new place in the very call
// that creates it.
TEST(VillainRandomOrder, HopNumbersThenRespawnNumbersThenTheLaunchNumber) {
  ArenaGame a;
  FreshVillain(a.s);
  a.s.enemyY[0] = 160;
  a.s.enemySize[0] = 0.05f;  // lands, hops, and is struck through its tiny size
  a.Script({0.1f, 0.2f, 0.3f, 0.6f, 0.8f, 0.01f});
  UpdateVillain(a.game, 0);
  EXPECT_EQ(a.random.draws(), 6);
  EXPECT_EQ(a.s.health, 8);
  EXPECT_FLOAT_EQ(a.s.enemyX[0], 0.3f * 319);
  EXPECT_EQ(a.s.enemyType[0], 3);         // 1 + round(1.6)
  EXPECT_EQ(a.s.projectileActive[0], 1);  // 0.01 is below the first level's 0.02
  EXPECT_EQ(a.s.projectileX[0], a.s.enemyX[0]);
  EXPECT_EQ(a.s.projectileY[0], 100);
}

}  // namespace
}  // namespace purnakka
