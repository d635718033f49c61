/*
 * Checks one frame of the arena: the sky and ground bands, the rain, the rocks and plants, and how
 * scenery and rain move on afterwards. The motion rules are tested alone through AdvanceScenery,
 * the rest through DrawArena, after which a test reads back pixels, positions and the count of
 * random numbers drawn. QuietView puts the state in a neutral position and overwrites whole
 * arrays, so a test sets its own values after calling it, not before. Random numbers come from a
 * script, which makes the order of the draws part of what is checked.
 */
#include "arena/arena_scene.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace purnakka {
namespace {

using testing::ArenaGame;

// A quiet view: crosshair in the middle, no shake, every scenery item far off to the left (so it
// paints nothing this frame) at size 1.
void QuietView(GameState& s) {
  // With the crosshair at 160, 100 the view is not shifted: the horizon lies at y 100 and an item
  // with sceneryX 0 stands at screen column 160. The expected pixels below count from there.
  s.aimX = 160;
  s.aimY = 100;
  s.shake = 0;
  s.sceneryX.fill(-1000);
  s.scenerySize.fill(1);
  s.rainX.fill(-10);  // rain, where there is any, off the screen
}

// --- Scenery motion

struct SceneryRow {
  // The item's x is measured from the middle of the view, so -160 and 160 are its sides. Spread
  // multiplies x and growth multiplies size on each step.
  float x, size, spread, growth, limit;
  float xAfter, sizeAfter;
  int draws;
};

class SceneryMotion : public ::testing::TestWithParam<SceneryRow> {};

// One step multiplies first, then wraps, then tests the size, each against a strict bound. The
// scripted 0.75 is drawn only when an item is replaced, so the draw count tells a replacement from
// a wrap, which also sets the size to 1.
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

// A wrap moves the item by 160, half the view: 160.5 becomes 0.5. The bounds are tested on the
// moved value, so 150 * 1.1 = 165 wraps to 5 although 150 was inside. A replaced item gets number
// * 320 - 160, here 0.75 * 320 - 160 = 80. The row with size 15.5 stays because its limit is 16,
// which shows that the limit is the caller's.
INSTANTIATE_TEST_SUITE_P(
    Items, SceneryMotion,
    ::testing::Values(SceneryRow{.x = -160,
                                 .size = 2,
                                 .spread = 1,
                                 .growth = 1,
                                 .limit = 12,
                                 .xAfter = -160,
                                 .sizeAfter = 2,
                                 .draws = 0},
                      SceneryRow{.x = 160,
                                 .size = 2,
                                 .spread = 1,
                                 .growth = 1,
                                 .limit = 12,
                                 .xAfter = 160,
                                 .sizeAfter = 2,
                                 .draws = 0},
                      SceneryRow{.x = -160.5f,
                                 .size = 2,
                                 .spread = 1,
                                 .growth = 1,
                                 .limit = 12,
                                 .xAfter = -0.5f,
                                 .sizeAfter = 1,
                                 .draws = 0},
                      SceneryRow{.x = 160.5f,
                                 .size = 2,
                                 .spread = 1,
                                 .growth = 1,
                                 .limit = 12,
                                 .xAfter = 0.5f,
                                 .sizeAfter = 1,
                                 .draws = 0},
                      SceneryRow{.x = 150,
                                 .size = 3,
                                 .spread = 1.1f,
                                 .growth = 1.05f,
                                 .limit = 12,
                                 .xAfter = 150 * 1.1f - 160,
                                 .sizeAfter = 1,
                                 .draws = 0},
                      SceneryRow{.x = 10,
                                 .size = 2,
                                 .spread = 1.1f,
                                 .growth = 1.05f,
                                 .limit = 12,
                                 .xAfter = 11,
                                 .sizeAfter = 2.1f,
                                 .draws = 0},
                      SceneryRow{.x = 10,
                                 .size = 12,
                                 .spread = 1,
                                 .growth = 1,
                                 .limit = 12,
                                 .xAfter = 10,
                                 .sizeAfter = 12,
                                 .draws = 0},
                      SceneryRow{.x = 10,
                                 .size = 12.5f,
                                 .spread = 1,
                                 .growth = 1,
                                 .limit = 12,
                                 .xAfter = 0.75f * 320 - 160,
                                 .sizeAfter = 1,
                                 .draws = 1},
                      SceneryRow{.x = 10,
                                 .size = 15.5f,
                                 .spread = 1,
                                 .growth = 1,
                                 .limit = 16,
                                 .xAfter = 10,
                                 .sizeAfter = 15.5f,
                                 .draws = 0},
                      // A wrapped item is small again before the limit is tested.
                      SceneryRow{.x = 170,
                                 .size = 13,
                                 .spread = 1,
                                 .growth = 1,
                                 .limit = 12,
                                 .xAfter = 10,
                                 .sizeAfter = 1,
                                 .draws = 0}));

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
  // Three drops cover the cases of a fall of 4 rows a frame with a wrap of 200 beyond 199: 198 + 4
  // = 202 becomes 2, 20 becomes 24 without a wrap, and 195.5 + 4 = 199.5 becomes -0.5.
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
    // Without rain the drops are neither painted nor moved, so their positions keep the values set
    // above.
    EXPECT_EQ(a.Pixel(10, 198), row.ground);
    EXPECT_EQ(a.Pixel(20, 20), row.upperSky);
    EXPECT_EQ(a.s.rainY[0], 198);
    EXPECT_EQ(a.s.rainY[1], 20);
  }
  EXPECT_EQ(a.random.draws(), 9);  // horizon and one jitter per item, shake or not
}

INSTANTIATE_TEST_SUITE_P(
    Episodes, ArenaColours,
    ::testing::Values(
        ColoursRow{.episode = 0, .upperSky = 9, .lowerSky = 3, .ground = 6, .rain = false},
        ColoursRow{.episode = 1, .upperSky = 1, .lowerSky = 9, .ground = 3, .rain = true},
        ColoursRow{.episode = 2, .upperSky = 8, .lowerSky = 3, .ground = 8, .rain = false}));

struct HorizonRow {
  float aimY, shake, shakeNumber;
  int horizon;  // first ground row
};

class ArenaHorizon : public ::testing::TestWithParam<HorizonRow> {};

// The horizon is expected at 100 + (100 - aimY) / 5, plus the tremble. Colours 3 and 6 are the
// lower sky and ground of episode 0, so the row where one turns into the other is the horizon.
TEST_P(ArenaHorizon, MovesAgainstTheCrosshairAndTremblesWithTheShake) {
  const HorizonRow row = GetParam();
  ArenaGame a;
  QuietView(a.s);
  a.s.aimY = row.aimY;
  a.s.shake = row.shake;
  // The horizon takes the first number of the frame, so one scripted value is enough. Later draws
  // only jitter scenery that is far off the screen.
  a.Script({row.shakeNumber});
  DrawArena(a.game);
  EXPECT_EQ(a.Pixel(5, row.horizon - 1), 3);
  EXPECT_EQ(a.Pixel(5, row.horizon), 6);
}

// A number of 0.5 would mean no tremble. With shake 5, 0.75 lowers the horizon by 4 * 5 * 0.25 =
// 10 / 2 = 5 rows and 0 raises it by 10, so the swing is 4 * shake * (number - 0.5).
INSTANTIATE_TEST_SUITE_P(
    Aims, ArenaHorizon,
    ::testing::Values(HorizonRow{.aimY = 100, .shake = 0, .shakeNumber = 0.9f, .horizon = 100},
                      HorizonRow{.aimY = 0, .shake = 0, .shakeNumber = 0, .horizon = 120},
                      HorizonRow{.aimY = 199, .shake = 0, .shakeNumber = 0, .horizon = 80},  // 80.2
                      HorizonRow{.aimY = 100, .shake = 5, .shakeNumber = 0.75f, .horizon = 105},
                      HorizonRow{.aimY = 100, .shake = 5, .shakeNumber = 0, .horizon = 90}));

struct PlacementRow {
  float aimX, level;
  int rockCentre;
  int plantColour;
};

class ArenaScenery : public ::testing::TestWithParam<PlacementRow> {};

TEST_P(ArenaScenery, StandsRocksOnTheHorizonAndCentresTheLevelsPlantOnIt) {
  const PlacementRow row = GetParam();
  ArenaGame a;
  a.PaintPicture(kRockSprite, 50, 7);
  // Each picture gets a colour of its own, different from the sky and ground behind it, so a pixel
  // shows which picture was painted there. The three plants lie one after another, 100 cells each,
  // and the level picks one.
  a.PaintPicture(kPlantSprite, 100, 10);        // bush
  a.PaintPicture(kPlantSprite + 100, 100, 11);  // tree
  a.PaintPicture(kPlantSprite + 200, 100, 14);  // bare tree
  QuietView(a.s);
  a.s.aimX = row.aimX;
  a.s.level = row.level;
  a.s.sceneryX[0] = 0;
  a.s.sceneryX[3] = 40;
  DrawArena(a.game);
  const int rock = row.rockCentre;
  // 10 x 5 cells of size 1 standing on y 100: x rock - 5 to rock + 5, y 95 to 100.
  EXPECT_EQ(a.Pixel(rock - 5, 95), 7);
  // Both edges are inclusive: 10 cells of size 1 cover the 11 columns from rock - 5 to rock + 5.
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
  // Rocks grow by 1.01 a frame, while the plant's x above went from 40 to 44, a spread of 1.1. The
  // pixels show the positions before this step.
  EXPECT_FLOAT_EQ(a.s.scenerySize[0], 1.01f);
}

// The rock's column is 160 + (160 - aimX) / 2, so scenery shifts against the crosshair by half its
// distance from the middle: aimX 0 gives 240 and aimX 318 gives 81.
INSTANTIATE_TEST_SUITE_P(
    Parallax, ArenaScenery,
    ::testing::Values(PlacementRow{.aimX = 160, .level = 0, .rockCentre = 160, .plantColour = 10},
                      PlacementRow{.aimX = 0, .level = 1, .rockCentre = 240, .plantColour = 11},
                      PlacementRow{.aimX = 318, .level = 2, .rockCentre = 81, .plantColour = 14}));

TEST(ArenaRandomOrder, HorizonThenEachItemsJitterWithItsReplacementRightAfterIt) {
  ArenaGame a;
  QuietView(a.s);
  a.s.shake = 5;
  a.s.sceneryX[3] = 0;
  a.s.scenerySize[3] = 12;  // the first plant grows past the limit in this frame
  a.random.SetFallback(0.5f);
  // In order: the horizon, the jitters of items 0 to 2, the jitter of item 3, and then its
  // replacement. The items after it take the fallback 0.5.
  a.Script({0.75f, 0.5f, 0.5f, 0.5f, 0.5f, 0.25f});
  DrawArena(a.game);
  // One for the horizon, one jitter for each of the eight items, and one more for the replacement.
  EXPECT_EQ(a.random.draws(), 10);
  EXPECT_EQ(a.Pixel(5, 104), 3);  // the horizon from the first number: 105
  EXPECT_EQ(a.Pixel(5, 105), 6);
  // This is -80. If replacements were drawn only after all the jitters, 0.25 would go to item 4
  // and item 3 would land at 0 from the fallback.
  EXPECT_FLOAT_EQ(a.s.sceneryX[3], 0.25f * 320 - 160);
  EXPECT_EQ(a.s.scenerySize[3], 1);
}

}  // namespace
}  // namespace purnakka
