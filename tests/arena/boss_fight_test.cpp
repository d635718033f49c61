/*
 * Runs the boss's update, scenery and fireball routines on a scripted game and checks the state,
 * the painted page and how many random numbers were drawn. Each test builds its own ArenaGame,
 * sets the fields that matter and often fixes the random numbers, so frame and step counts can be
 * exact. UpdateBoss moves, resizes, lands, strikes and draws in one call, which is why most tests
 * look at several of these at once. DrawBossSky has to run before DrawBossGround, because the
 * ground uses the horizon the sky has chosen.
 */
#include "arena/boss_fight.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace purnakka {
namespace {

using testing::ArenaGame;

// The boss as level setup and the driver leave it at the start of a fight.
void FreshBoss(GameState& s) {
  s.health = 10;
  s.bossX = 100;
  s.bossY = 0;
  s.bossDx = 0;
  s.bossDy = 0;
  s.bossSize = 1;
  s.bossFrame = 0;
  s.bossEnergy = 20;
}

// --- Motion, landings and strikes

TEST(UpdateBoss, DropsToTheBottomEdgeInTwentyFramesAndHopsFromThereShakingTheView) {
  ArenaGame a;
  FreshBoss(a.s);
  a.s.episode = 1;
  a.random.SetFallback(0.25f);
  // Speed grows by 1 before it moves the boss, so y after n frames is n(n+1)/2: 190 after 19 and
  // 210 after 20. The landing therefore falls in the twentieth call.
  for (int frame = 1; frame < 20; ++frame)
    UpdateBoss(a.game);
  EXPECT_EQ(a.s.bossY, 190);
  EXPECT_EQ(a.random.draws(), 0);
  EXPECT_EQ(a.s.shake, 0);
  UpdateBoss(a.game);  // at 210, set back to 200
  EXPECT_EQ(a.s.bossY, 200);
  EXPECT_EQ(a.random.draws(), 2);
  EXPECT_FLOAT_EQ(a.s.bossDx, 0.25f * 12 - 6);  // x speed first
  EXPECT_FLOAT_EQ(a.s.bossDy, -6 - 0.25f * 14);
  EXPECT_EQ(a.s.shake, 5);
}

TEST(UpdateBoss, ADeadBossNoLongerLandsAndShrinksWithItsFallenPicture) {
  ArenaGame a;
  FreshBoss(a.s);
  a.s.bossEnergy = 0;
  // One frame at speed 6 takes y to 205, past the line at 200 where a living boss is set back and
  // hops. No draw and no shake show that landing depends on energy.
  a.s.bossY = 199;
  a.s.bossDy = 5;
  a.s.bossSize = 10;
  UpdateBoss(a.game);
  EXPECT_EQ(a.s.bossY, 205);
  EXPECT_EQ(a.random.draws(), 0);
  EXPECT_EQ(a.s.shake, 0);
  EXPECT_FLOAT_EQ(a.s.bossSize, 9);
  EXPECT_EQ(a.s.bossFrame, 4);
}

TEST(UpdateBoss, StrikesAboveTwentyFourAtItsSixtySixthStepThenEveryThirtyThree) {
  ArenaGame a;
  FreshBoss(a.s);
  a.random.SetFallback(0.5f);  // hops straight up
  int step = 0;
  // Size grows by 5 percent a call from 1: 23.84 after 65 calls, 25.03 after 66, the first value
  // above 24. The limit of 200 ends the loop if no strike comes.
  while (a.s.health == 10 && step < 200) {
    UpdateBoss(a.game);
    ++step;
  }
  EXPECT_EQ(step, 66);
  EXPECT_EQ(a.s.health, 5);
  EXPECT_NEAR(a.s.bossSize, 5.006f, 0.001f);  // a fifth of 25.03
  EXPECT_EQ(a.s.bossEnergy, 20);
  // Landings shake the view too, so the second strike is checked as at least 30 more than this.
  // Growth resumes from 5.006 and gives 23.85 after 32 calls, 25.05 after 33.
  const float shake = a.s.shake;
  step = 0;
  while (a.s.health == 5 && step < 200) {
    UpdateBoss(a.game);
    ++step;
  }
  EXPECT_EQ(step, 33);
  EXPECT_EQ(a.s.health, 0);
  EXPECT_GE(a.s.shake, shake + 30);
}

TEST(UpdateBoss, DoesNotStrikeAtTwentyFourOrBelow) {
  // One step of growth puts these on either side of the limit: 22.8 becomes 23.94 and 22.9 becomes
  // 24.045.
  for (const float size : {22.8f, 22.9f}) {
    ArenaGame a;
    FreshBoss(a.s);
    // In mid-air no landing can add its own shake to the expected 0 or 30.
    a.s.bossY = 100;
    a.s.bossSize = size;
    UpdateBoss(a.game);
    const bool strikes = size * 1.05f > 24;
    EXPECT_EQ(a.s.health, strikes ? 5 : 10) << size;
    EXPECT_EQ(a.s.shake, strikes ? 30 : 0) << size;
    EXPECT_FLOAT_EQ(a.s.bossSize, strikes ? size * 1.05f * 0.2f : size * 1.05f) << size;
  }
}

// --- Colours

struct ColourRow {
  float episode;
  int from5, from13;
};

class BossColours : public ::testing::TestWithParam<ColourRow> {};

TEST_P(BossColours, RaiseFiveAndThirteenByTheEpisodeOnBodyAndHead) {
  const ColourRow row = GetParam();
  ArenaGame a;
  // The first three cells of both pictures get 5, 13 and 12, so one frame shows the two raised
  // colours and one that must stay as painted.
  for (int base : {kBossBodySprite, kBossHeadSprite}) {
    a.PaintPicture(base, 1, 5);
    a.PaintPicture(base + 1, 1, 13);
    a.PaintPicture(base + 2, 1, 12);
  }
  FreshBoss(a.s);
  a.s.episode = row.episode;
  a.s.bossX = 100;
  a.s.bossY = 120;
  // Gravity turns -1 into 0, so y stays 120, and the size grows to exactly 4. The top left cell
  // lies five cells out: x 100 - 20 = 80, y 120 - 20 = 100. The head's 28 is seven sizes.
  a.s.bossDy = -1;  // hangs there this frame
  a.s.bossSize = 4 / 1.05f;
  a.s.bossFrame = 0.5f;  // 0.75 after the step: still picture 0
  UpdateBoss(a.game);
  // Body cells of row -5 start at x 80, 84, 88 and y 100; the head sits 28 higher.
  for (int y : {101, 101 - 28}) {
    EXPECT_EQ(a.Pixel(81, y), row.from5) << y;
    EXPECT_EQ(a.Pixel(85, y), row.from13) << y;
    EXPECT_EQ(a.Pixel(89, y), 12) << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Episodes, BossColours,
                         ::testing::Values(ColourRow{.episode = 0, .from5 = 5, .from13 = 13},
                                           ColourRow{.episode = 1, .from5 = 6, .from13 = 14},
                                           ColourRow{.episode = 2, .from5 = 7, .from13 = 15}));

// --- The head

TEST(UpdateBoss, KeepsTheHeadOnTheBodyWhileAlive) {
  ArenaGame a;
  FreshBoss(a.s);
  a.s.bossY = 100;
  a.s.bossSize = 2;
  UpdateBoss(a.game);
  // The head is placed after the body has moved and grown: y 101 and size 2.1 put it at 86.3.
  EXPECT_EQ(a.s.bossHeadX, a.s.bossX);
  EXPECT_FLOAT_EQ(a.s.bossHeadY, a.s.bossY - 7 * a.s.bossSize);
  EXPECT_EQ(a.s.bossHeadSize, a.s.bossSize);
}

TEST(UpdateBoss, ThrowsTheHeadOffAlongTheLastHitOnceDeadUntilItDropsPast300) {
  ArenaGame a;
  FreshBoss(a.s);
  a.s.bossEnergy = 0;
  a.s.bossHeadX = 50;
  a.s.bossHeadY = 100;
  a.s.bossHeadSize = 2;
  a.s.bossHeadDx = 3;
  a.s.bossHeadDy = -11.5f;
  // Unlike the body, the head moves by its old speed and gains 1 afterwards: -11.5 takes y from
  // 100 to 88.5.
  UpdateBoss(a.game);
  EXPECT_EQ(a.s.bossHeadX, 53);
  EXPECT_EQ(a.s.bossHeadY, 88.5f);
  EXPECT_EQ(a.s.bossHeadDy, -10.5f);
  EXPECT_FLOAT_EQ(a.s.bossHeadSize, 1.8f);
  int rising = 1;
  float lastY = a.s.bossHeadY;
  int frames = 1;
  // Speeds -11.5 to -0.5 give 12 rising frames, the first already counted, up to y 28. Another 24
  // falling frames reach 316, so the loop ends at frame 36 with x at 158.
  while (a.s.bossHeadY < 300 && frames < 100) {
    UpdateBoss(a.game);
    ++frames;
    if (a.s.bossHeadY < lastY) ++rising;
    lastY = a.s.bossHeadY;
  }
  EXPECT_EQ(rising, 12);
  EXPECT_LT(frames, 100);
  EXPECT_GE(a.s.bossHeadY, 300);
  EXPECT_EQ(a.s.bossHeadX, 50 + 3 * frames);
}

// --- Sky and ground

struct BossHorizonRow {
  // The page ends at row 199, so a horizon of 200 or 205 leaves no ground in view.
  float aimY, shake, shakeNumber;
  int bandsPart, horizon;  // first rows of the light magenta band and of the ground
};

class BossScene : public ::testing::TestWithParam<BossHorizonRow> {};

TEST_P(BossScene, PaintsTheGroundFromTheHorizonTheSkyChose) {
  const BossHorizonRow row = GetParam();
  ArenaGame a;
  a.s.aimX = 160;
  a.s.aimY = row.aimY;
  a.s.shake = row.shake;
  a.s.episode = 2;  // the sky does not follow the episode
  a.s.sceneryX.fill(-1000);
  a.s.scenerySize.fill(1);
  // The scripted number goes to the sky's first draw; the fallback serves the other eight.
  a.Script({row.shakeNumber});
  a.random.SetFallback(0.5f);
  DrawBossSky(a.game);
  EXPECT_EQ(a.random.draws(), 4);
  DrawBossGround(a.game);
  EXPECT_EQ(a.random.draws(), 9);  // the ground draws no horizon of its own
  EXPECT_EQ(a.Pixel(5, 0), 12);
  EXPECT_EQ(a.Pixel(5, row.bandsPart - 1), 12);
  EXPECT_EQ(a.Pixel(5, row.bandsPart), 13);
  if (row.horizon <= 199) {
    EXPECT_EQ(a.Pixel(5, row.horizon - 1), 13);
    EXPECT_EQ(a.Pixel(5, row.horizon), 6);
  }
  EXPECT_EQ(a.Pixel(319, 199), row.horizon <= 199 ? 6 : 13);
}

// Aiming below the middle raises the horizon by a fifth of the distance: 200 - 99 * 0.2 = 180.2. A
// shake of 5 moves it 5 rows, up for 0.25 and down for 0.75, but the band's edge by just 1 and 2.
INSTANTIATE_TEST_SUITE_P(
    Aims, BossScene,
    ::testing::Values(
        BossHorizonRow{.aimY = 100, .shake = 0, .shakeNumber = 0, .bandsPart = 160, .horizon = 200},
        BossHorizonRow{
            .aimY = 199, .shake = 0, .shakeNumber = 0, .bandsPart = 154, .horizon = 180},  // 180.2
        BossHorizonRow{
            .aimY = 199, .shake = 5, .shakeNumber = 0.25f, .bandsPart = 153, .horizon = 175},
        BossHorizonRow{
            .aimY = 100, .shake = 5, .shakeNumber = 0.75f, .bandsPart = 162, .horizon = 205}));

TEST(DrawBossGround, StandsTheEpisodesPlantsLowOnTheHorizon) {
  for (const float episode : {0.0f, 1.0f, 2.0f}) {
    ArenaGame a;
    // The plants lie 100 cells apart, one for each episode. The level is the same in all three
    // rounds, so the episode alone picks the picture.
    a.PaintPicture(kPlantSprite, 100, 10);
    a.PaintPicture(kPlantSprite + 100, 100, 11);
    a.PaintPicture(kPlantSprite + 200, 100, 14);
    a.s.episode = episode;
    a.s.level = 3;  // as in every boss fight
    a.s.aimX = 160;
    a.s.aimY = 199;  // horizon 180.2
    a.s.sceneryX.fill(-1000);
    a.s.scenerySize.fill(1);
    a.s.sceneryX[3] = 0;
    DrawBossSky(a.game);
    DrawBossGround(a.game);
    const int colour = episode == 0 ? 10 : episode == 1 ? 11 : 14;
    // Rows -8 to 1 of size 1 on y 180.2: y 172 to 182.
    EXPECT_EQ(a.Pixel(160, 171), 13) << episode;
    EXPECT_EQ(a.Pixel(160, 172), colour) << episode;
    EXPECT_EQ(a.Pixel(155, 182), colour) << episode;
    EXPECT_EQ(a.Pixel(160, 183), 6) << episode;
    EXPECT_FLOAT_EQ(a.s.scenerySize[3], 1.05f) << episode;
  }
}

// --- Fireballs

struct ThrowRow {
  float energy, active, throwNumber;
  bool throws;
};

class BossThrow : public ::testing::TestWithParam<ThrowRow> {};

TEST_P(BossThrow, ThrowsFromTheBodyWhileAliveWithAFreeSlot) {
  const ThrowRow row = GetParam();
  ArenaGame a;
  a.s.health = 10;
  a.s.bossX = 70;
  a.s.bossY = 200;
  a.s.bossSize = 10;
  a.s.bossEnergy = row.energy;
  a.s.projectileActive[2] = row.active;
  a.s.projectileX[2] = 30;
  a.s.projectileY[2] = 40;
  a.s.projectileSize[2] = 2;
  a.Script({row.throwNumber});
  UpdateBossProjectile(a.game, 2);
  // The number is drawn even for a dead boss or a busy slot, so the random sequence does not
  // depend on either.
  EXPECT_EQ(a.random.draws(), 1);
  EXPECT_EQ(a.s.projectileActive[2], row.throws || row.active ? 1 : 0);
  if (row.throws) {
    EXPECT_EQ(a.s.projectileX[2], 70);
    EXPECT_EQ(a.s.projectileY[2], 200);
    EXPECT_FLOAT_EQ(a.s.projectileSize[2], 2 * 1.1f);  // a fifth of the boss, grown once
  } else {
    EXPECT_EQ(a.s.projectileX[2], 30);
    EXPECT_FLOAT_EQ(a.s.projectileSize[2], row.active ? 2.2f : 2);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Slots, BossThrow,
    ::testing::Values(ThrowRow{.energy = 20, .active = 0, .throwNumber = 0.0499f, .throws = true},
                      ThrowRow{.energy = 20, .active = 0, .throwNumber = 0.05f, .throws = false},
                      ThrowRow{.energy = 0, .active = 0, .throwNumber = 0, .throws = false},
                      ThrowRow{.energy = 20, .active = 1, .throwNumber = 0, .throws = false},
                      ThrowRow{.energy = 0, .active = 1, .throwNumber = 0, .throws = false}));

TEST(UpdateBossProjectile, AFireballThrownAtSizeTwentyFourHitsAfterEightSteps) {
  ArenaGame a;
  a.PaintPicture(kFireballSprite, 100, 14);
  a.s.health = 10;
  a.s.bossEnergy = 0;  // fireballs in flight go on after the boss's death
  a.s.projectileActive[0] = 1;
  a.s.projectileX[0] = 160;
  a.s.projectileY[0] = 100;
  // A tenth more each call turns 4.8 into 9.35 after seven calls and 10.29 after eight, where it
  // hits.
  a.s.projectileSize[0] = 0.2f * 24;
  for (int step = 1; step < 8; ++step)
    UpdateBossProjectile(a.game, 0);
  EXPECT_EQ(a.s.projectileActive[0], 1);
  UpdateBossProjectile(a.game, 0);
  EXPECT_EQ(a.s.projectileActive[0], 0);
  EXPECT_EQ(a.s.health, 9);
  EXPECT_EQ(a.s.shake, 10);
  // Just the last drawing reaches this corner: 10.29 rounds to 10 and starts 50 pixels out, while
  // 9.35 rounds to 9 and starts 45 out.
  EXPECT_EQ(a.Pixel(160 - 50, 100 - 50), 14);  // drawn in the frame it hits
}

}  // namespace
}  // namespace purnakka
