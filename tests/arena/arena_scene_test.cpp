#include "arena/arena_scene.h"

#include <gtest/gtest.h>

#include "arena_fixture.h"

namespace purnakka {
namespace {

using testing::ArenaGame;

// A quiet view: crosshair in the middle, no shake, every scenery item far off to the left (so it
// paints nothing this frame) at size 1.
void QuietView(GameState& s) {
  s.aimX = 160;
  s.aimY = 100;
  s.shake = 0;
  s.sceneryX.fill(-1000);
  s.scenerySize.fill(1);
  s.rainX.fill(-10);  // rain, where there is any, off the screen
}

// --- Scenery motion

struct SceneryRow {
  float x, size, spread, growth, limit;
  float xAfter, sizeAfter;
  int draws;
};

class SceneryMotion : public ::testing::TestWithParam<SceneryRow> {};

TEST_P(SceneryMotion, WrapsStrictlyBeyondTheSidesAndReplacesItemsGrownPastTheLimit) {
  const SceneryRow row = GetParam();
  ArenaGame a;
  a.Script({0.75f});
  a.s.sceneryX[4] = row.x;
  a.s.scenerySize[4] = row.size;
  AdvanceScenery(a.game, 4, row.spread, row.growth, row.limit);
  EXPECT_FLOAT_EQ(a.s.sceneryX[4], row.xAfter);
  EXPECT_FLOAT_EQ(a.s.scenerySize[4], row.sizeAfter);
  EXPECT_EQ(a.random.draws(), row.draws);
}

INSTANTIATE_TEST_SUITE_P(
    Items, SceneryMotion,
    ::testing::Values(
        SceneryRow{-160, 2, 1, 1, 12, -160, 2, 0}, SceneryRow{160, 2, 1, 1, 12, 160, 2, 0},
        SceneryRow{-160.5f, 2, 1, 1, 12, -0.5f, 1, 0}, SceneryRow{160.5f, 2, 1, 1, 12, 0.5f, 1, 0},
        SceneryRow{150, 3, 1.1f, 1.05f, 12, 150 * 1.1f - 160, 1, 0},
        SceneryRow{10, 2, 1.1f, 1.05f, 12, 11, 2.1f, 0}, SceneryRow{10, 12, 1, 1, 12, 10, 12, 0},
        SceneryRow{10, 12.5f, 1, 1, 12, 0.75f * 320 - 160, 1, 1},
        SceneryRow{10, 15.5f, 1, 1, 16, 10, 15.5f, 0},
        // A wrapped item is small again before the limit is tested.
        SceneryRow{170, 13, 1, 1, 12, 10, 1, 0}));

// --- The scene

struct ColoursRow {
  float episode;
  int upperSky, lowerSky, ground;
  bool rain;
};

class ArenaColours : public ::testing::TestWithParam<ColoursRow> {};

TEST_P(ArenaColours, PaintsTheEpisodesBandsAndRainsOnlyInTheSecond) {
  const ColoursRow row = GetParam();
  ArenaGame a;
  QuietView(a.s);
  a.s.episode = row.episode;
  a.s.rainX[0] = 10;
  a.s.rainY[0] = 198;
  a.s.rainX[1] = 20;
  a.s.rainY[1] = 20;
  a.s.rainX[2] = 30;
  a.s.rainY[2] = 195.5f;
  DrawArena(a.game);
  // Horizon at 100, the sky bands part at 30.
  EXPECT_EQ(a.Pixel(5, 0), row.upperSky);
  EXPECT_EQ(a.Pixel(5, 29), row.upperSky);
  EXPECT_EQ(a.Pixel(5, 30), row.lowerSky);
  EXPECT_EQ(a.Pixel(319, 99), row.lowerSky);
  EXPECT_EQ(a.Pixel(5, 100), row.ground);
  EXPECT_EQ(a.Pixel(319, 199), row.ground);
  if (row.rain) {
    EXPECT_EQ(a.Pixel(10, 198), 1);
    EXPECT_EQ(a.Pixel(20, 20), 1);
    EXPECT_EQ(a.s.rainY[0], 2);  // painted at 198, then wrapped in the same frame
    EXPECT_EQ(a.s.rainY[1], 24);
    EXPECT_EQ(a.s.rainY[2], -0.5f);  // beyond 199 already, though not yet at 200
  } else {
    EXPECT_EQ(a.Pixel(10, 198), row.ground);
    EXPECT_EQ(a.Pixel(20, 20), row.upperSky);
    EXPECT_EQ(a.s.rainY[0], 198);
    EXPECT_EQ(a.s.rainY[1], 20);
  }
  EXPECT_EQ(a.random.draws(), 9);  // horizon and one jitter per item, shake or not
}

INSTANTIATE_TEST_SUITE_P(Episodes, ArenaColours,
                         ::testing::Values(ColoursRow{0, 9, 3, 6, false},
                                           ColoursRow{1, 1, 9, 3, true},
                                           ColoursRow{2, 8, 3, 8, false}));

struct HorizonRow {
  float aimY, shake, shakeNumber;
  int horizon;  // first ground row
};

class ArenaHorizon : public ::testing::TestWithParam<HorizonRow> {};

TEST_P(ArenaHorizon, MovesAgainstTheCrosshairAndTremblesWithTheShake) {
  const HorizonRow row = GetParam();
  ArenaGame a;
  QuietView(a.s);
  a.s.aimY = row.aimY;
  a.s.shake = row.shake;
  a.Script({row.shakeNumber});
  DrawArena(a.game);
  EXPECT_EQ(a.Pixel(5, row.horizon - 1), 3);
  EXPECT_EQ(a.Pixel(5, row.horizon), 6);
}

INSTANTIATE_TEST_SUITE_P(Aims, ArenaHorizon,
                         ::testing::Values(HorizonRow{100, 0, 0.9f, 100}, HorizonRow{0, 0, 0, 120},
                                           HorizonRow{199, 0, 0, 80},  // 80.2
                                           HorizonRow{100, 5, 0.75f, 105},
                                           HorizonRow{100, 5, 0, 90}));

struct PlacementRow {
  float aimX, level;
  int rockCentre;
  int plantColour;
};

class ArenaScenery : public ::testing::TestWithParam<PlacementRow> {};

TEST_P(ArenaScenery, StandsRocksOnTheHorizonAndCentresTheLevelsPlantOnIt) {
  const PlacementRow row = GetParam();
  ArenaGame a;
  a.PaintAtlas(kRockSprite, 50, 7);
  a.PaintAtlas(kPlantSprite, 100, 10);        // bush
  a.PaintAtlas(kPlantSprite + 100, 100, 11);  // tree
  a.PaintAtlas(kPlantSprite + 200, 100, 14);  // bare tree
  QuietView(a.s);
  a.s.aimX = row.aimX;
  a.s.level = row.level;
  a.s.sceneryX[0] = 0;
  a.s.sceneryX[3] = 40;
  DrawArena(a.game);
  const int rock = row.rockCentre;
  // 10 x 5 cells of size 1 standing on y 100: x rock - 5 to rock + 5, y 95 to 100.
  EXPECT_EQ(a.Pixel(rock - 5, 95), 7);
  EXPECT_EQ(a.Pixel(rock + 5, 100), 7);
  EXPECT_NE(a.Pixel(rock - 6, 97), 7);
  EXPECT_NE(a.Pixel(rock, 94), 7);
  EXPECT_EQ(a.Pixel(rock, 101), 6);
  // 10 x 10 cells centred on (rock + 40, 100).
  const int plant = rock + 40;
  EXPECT_EQ(a.Pixel(plant - 5, 95), row.plantColour);
  EXPECT_EQ(a.Pixel(plant + 5, 105), row.plantColour);
  EXPECT_NE(a.Pixel(plant, 94), row.plantColour);
  EXPECT_NE(a.Pixel(plant, 106), row.plantColour);
  // Both moved on after painting.
  EXPECT_FLOAT_EQ(a.s.sceneryX[3], 44);
  EXPECT_FLOAT_EQ(a.s.scenerySize[0], 1.01f);
}

INSTANTIATE_TEST_SUITE_P(Parallax, ArenaScenery,
                         ::testing::Values(PlacementRow{160, 0, 160, 10},
                                           PlacementRow{0, 1, 240, 11},
                                           PlacementRow{318, 2, 81, 14}));

TEST(ArenaRandomOrder, HorizonThenEachItemsJitterWithItsReplacementRightAfterIt) {
  ArenaGame a;
  QuietView(a.s);
  a.s.shake = 5;
  a.s.sceneryX[3] = 0;
  a.s.scenerySize[3] = 12;  // the first plant grows past the limit in this frame
  a.random.SetFallback(0.5f);
  a.Script({0.75f, 0.5f, 0.5f, 0.5f, 0.5f, 0.25f});
  DrawArena(a.game);
  EXPECT_EQ(a.random.draws(), 10);
  EXPECT_EQ(a.Pixel(5, 104), 3);  // the horizon from the first number: 105
  EXPECT_EQ(a.Pixel(5, 105), 6);
  EXPECT_FLOAT_EQ(a.s.sceneryX[3], 0.25f * 320 - 160);
  EXPECT_EQ(a.s.scenerySize[3], 1);
}

}  // namespace
}  // namespace purnakka
