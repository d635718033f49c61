/*
 * Checks the life of the one pickup that the game state can hold: DropPickup starts it with five
 * random draws, and UpdatePickup then moves, draws and finally collects it. The pickupType field
 * ties the two together, as 0 means that nothing is falling and 1 to 4 name the kind. Tests of
 * movement and collection skip DropPickup and write the pickup fields directly, so they depend on
 * no random numbers.
 */
#include "combat/pickups.h"

#include <gtest/gtest.h>

#include <ostream>

#include "graphics/graphics_atlas.h"
#include "support/page_pixels.h"
#include "support/test_game.h"

namespace purnakka {
namespace {

using testing::BoxOfColour;
using testing::PixelBox;
using testing::ScriptedRandom;
using testing::TestGame;

class PickupTest : public ::testing::Test {
 protected:
  // Fills each picture with its kind number as the colour, so the colour found on the page tells
  // which picture was drawn.
  PickupTest() {
    t.ClearAtlas();
    // Each kind in a colour of its own: 1 medicine ... 4 shotgun.
    for (int kind = 1; kind <= 4; ++kind) {
      // A picture takes 36 cells, and kind 1 starts 36 cells after the base, as kind 0 stands for
      // no pickup.
      t.PaintPicture(kPickupBase + 36 * kind, 36, static_cast<std::uint8_t>(kind));
    }
    t.UseScriptedRandom();
    s.health = 10;
  }

  // Declared before the references below, which are bound to it.
  TestGame t;
  GameState& s = t.state();
  ScriptedRandom& random = t.random;
};

struct KindCase {
  float hasUzi, hasShotgun;
  // The third to fifth draws of a drop. r3 decides between grenade and medicine, r4 is the chance
  // of the uzi and r5 that of the shotgun.
  float r3, r4, r5;
  float kind;
};

void PrintTo(const KindCase& c, std::ostream* os) {
  *os << "uzi " << c.hasUzi << " shotgun " << c.hasShotgun << " r " << c.r3 << " " << c.r4 << " "
      << c.r5;
}

class DropKindTest : public PickupTest, public ::testing::WithParamInterface<KindCase> {};

// The kind is settled by asking for a missing weapon first and falling back to grenade or
// medicine. A fixed number of draws keeps later random events in step, whatever the player owns.
TEST_P(DropKindTest, KindDependsOnTheWeaponsOwned) {
  const KindCase& c = GetParam();
  s.hasUzi = c.hasUzi;
  s.hasShotgun = c.hasShotgun;
  // The first two draws set the flight and are the same in all rows: 0.75 and 0.5 come out as a
  // sideways speed of 4 and an upward speed of 8.
  for (float r : {0.75f, 0.5f, c.r3, c.r4, c.r5})
    random.Add(r);
  DropPickup(t.game, 120, 80);
  EXPECT_EQ(s.pickupType, c.kind);
  EXPECT_EQ(s.pickupX, 120);
  EXPECT_EQ(s.pickupY, 80);
  EXPECT_EQ(s.pickupDx, 4);
  EXPECT_EQ(s.pickupDy, -8);
  EXPECT_EQ(random.draws(), 5);  // r4 and r5 are drawn whatever is owned
}

// The limits are strict, so the rows come in pairs such as 0.49 and 0.5 for the uzi or 0.29 and
// 0.3 for the grenade. Draws that should have no say are often set to 0, which would win if they
// were used: without the uzi r5 is 0, yet no shotgun drops.
INSTANTIATE_TEST_SUITE_P(
    Chances, DropKindTest,
    ::testing::Values(
        // Without the uzi: uzi 0.5, else grenade 0.3 and medicine 0.7 of the rest.
        KindCase{.hasUzi = 0, .hasShotgun = 0, .r3 = 0.9f, .r4 = 0.49f, .r5 = 0.0f, .kind = 3},
        KindCase{.hasUzi = 0, .hasShotgun = 0, .r3 = 0.29f, .r4 = 0.5f, .r5 = 0.0f, .kind = 2},
        KindCase{.hasUzi = 0, .hasShotgun = 0, .r3 = 0.3f, .r4 = 0.5f, .r5 = 0.0f, .kind = 1},
        KindCase{.hasUzi = 0, .hasShotgun = 1, .r3 = 0.0f, .r4 = 0.0f, .r5 = 0.0f, .kind = 3},
        // With the uzi and without the shotgun: shotgun 0.3; the uzi is never dropped again.
        KindCase{.hasUzi = 1, .hasShotgun = 0, .r3 = 0.9f, .r4 = 0.0f, .r5 = 0.29f, .kind = 4},
        KindCase{.hasUzi = 1, .hasShotgun = 0, .r3 = 0.29f, .r4 = 0.0f, .r5 = 0.3f, .kind = 2},
        KindCase{.hasUzi = 1, .hasShotgun = 0, .r3 = 0.3f, .r4 = 0.0f, .r5 = 0.3f, .kind = 1},
        // With both: only medicine and grenades.
        KindCase{.hasUzi = 1, .hasShotgun = 1, .r3 = 0.29f, .r4 = 0.0f, .r5 = 0.0f, .kind = 2},
        KindCase{.hasUzi = 1, .hasShotgun = 1, .r3 = 0.3f, .r4 = 0.0f, .r5 = 0.0f, .kind = 1}));

struct BounceCase {
  float x, dx;
  // The speed afterwards shows whether the edge was passed, since the place alone is the same for
  // landing on the edge and for being put back to it.
  float x1, dx1;  // after one frame
};

void PrintTo(const BounceCase& c, std::ostream* os) {
  *os << "x " << c.x << " dx " << c.dx;
}

class BounceTest : public PickupTest, public ::testing::WithParamInterface<BounceCase> {};

// The pickup moves first and is then put back on the edge if it went past. From 2 with speed -8 it
// reaches -6, is set to 0 and leaves with speed 4.
TEST_P(BounceTest, SideEdgesReverseAndHalveTheSpeed) {
  const BounceCase& c = GetParam();
  s.pickupType = 2;
  s.pickupX = c.x;
  s.pickupDx = c.dx;
  // Well above the bottom, so the pickup is not collected during the frame.
  s.pickupY = 100;
  UpdatePickup(t.game);
  EXPECT_EQ(s.pickupX, c.x1);
  EXPECT_EQ(s.pickupDx, c.dx1);
}

INSTANTIATE_TEST_SUITE_P(Edges, BounceTest,
                         ::testing::Values(BounceCase{.x = 2, .dx = -8, .x1 = 0, .dx1 = 4},
                                           BounceCase{.x = 317, .dx = 8, .x1 = 319, .dx1 = -4},
                                           BounceCase{.x = 1, .dx = -1.5f, .x1 = 0, .dx1 = 0.75f},
                                           // Exactly on the edge is not beyond it.
                                           BounceCase{.x = 1, .dx = -1, .x1 = 0, .dx1 = -1},
                                           BounceCase{.x = 0, .dx = 0, .x1 = 0, .dx1 = 0},
                                           BounceCase{.x = 318, .dx = 1, .x1 = 319, .dx1 = 1},
                                           BounceCase{.x = 160, .dx = -3, .x1 = 157, .dx1 = -3}));

// Each frame adds the speed to the height and then 1 to the speed. The rise is 16 + 15 + ... + 1 =
// 136. After 35 frames the pickup is at 185 with speed 19, so frame 36 takes it to 204 and past
// the limit of 200.
TEST_F(PickupTest, RisesFallsAndIsCollectedPastTheBottom) {
  s.pickupType = 2;
  s.pickupX = 100;
  s.pickupY = 150;
  s.pickupDx = 0;
  s.pickupDy = -16;
  float highest = s.pickupY;
  int frames = 0;
  // The cap of 100 frames ends the test even if the pickup is never collected.
  while (s.pickupType != 0 && frames < 100) {
    UpdatePickup(t.game);
    highest = std::min(highest, s.pickupY);
    ++frames;
  }
  EXPECT_EQ(highest, 150 - 136);
  EXPECT_EQ(frames, 36);
  EXPECT_EQ(s.pickupY, 204);
  EXPECT_EQ(s.grenades, 1);
}

// Six cells of four pixels span 24, centred on the pickup: 100 - 12 = 88 to 100 + 12 = 112, with
// both end columns painted. The second part finds the exact row of collection.
TEST_F(PickupTest, DrawnAtCellSizeFourUntilCollected) {
  s.pickupType = 4;
  s.pickupX = 100;
  s.pickupY = 150;
  UpdatePickup(t.game);
  EXPECT_EQ(BoxOfColour(t.drawn(), 4), (PixelBox{88, 138, 112, 162}));
  for (int colour : {1, 2, 3})
    EXPECT_TRUE(BoxOfColour(t.drawn(), colour).empty());
  // The page keeps what was painted before, so it is cleared to leave just the next frame to be
  // measured.
  t.screen().Clear();
  s.pickupY = 199;
  // The update above has already added 1 to the speed. Left in place, it would carry the pickup
  // from 199 to 200 and collect it a frame early.
  s.pickupDy = 0;
  UpdatePickup(t.game);  // 199: not yet
  EXPECT_EQ(s.pickupType, 4);
  t.screen().Clear();
  UpdatePickup(t.game);  // 200: collected, and not drawn any more
  EXPECT_EQ(s.pickupType, 0);
  EXPECT_EQ(t.PaintedPixels(), 0);
}

struct CollectCase {
  // The cheat bonus is added to the health limit of 10; it is not health given by the pickup.
  float kind, health, cheatBonus;
  float healthAfter, grenadesAfter, hasUziAfter, hasShotgunAfter, weaponAfter;
};

void PrintTo(const CollectCase& c, std::ostream* os) {
  *os << "kind " << c.kind << " health " << c.health << " cheat bonus " << c.cheatBonus;
}

class CollectTest : public PickupTest, public ::testing::WithParamInterface<CollectCase> {};

// From 199 with speed 5 the pickup reaches 204, so one update collects it. The player starts with
// weapon 2 and no uzi, which lets the uzi row show both the new ownership and the switch to weapon
// 0.
TEST_P(CollectTest, CollectedPickupTakesEffect) {
  const CollectCase& c = GetParam();
  s.pickupType = c.kind;
  s.pickupX = 100;
  s.pickupY = 199;
  s.pickupDy = 5;
  s.health = c.health;
  s.cheatBonus = c.cheatBonus;
  s.grenades = 1;
  s.hasUzi = 0;
  s.hasShotgun = 1;
  s.weapon = 2;
  UpdatePickup(t.game);
  // The slot is freed for living and dead alike, even when the medicine is wasted, so that another
  // pickup can drop.
  EXPECT_EQ(s.pickupType, 0);
  EXPECT_EQ(s.health, c.healthAfter);
  EXPECT_EQ(s.grenades, c.grenadesAfter);
  EXPECT_EQ(s.hasUzi, c.hasUziAfter);
  EXPECT_EQ(s.hasShotgun, c.hasShotgunAfter);
  EXPECT_EQ(s.weapon, c.weaponAfter);
}

// Medicine adds 1 up to 10 plus the bonus: 9 becomes 10 and 10 stays, while with a bonus of 10 the
// step from 10 to 11 is allowed and 20 stays. The last row has no pickup at all and must change
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CollectTest,
    ::testing::Values(
        // Medicine up to 10, or 20 with the cheat bonus; lost at the limit and on the dead.
        CollectCase{.kind = 1,
                    .health = 9,
                    .cheatBonus = 0,
                    .healthAfter = 10,
                    .grenadesAfter = 1,
                    .hasUziAfter = 0,
                    .hasShotgunAfter = 1,
                    .weaponAfter = 2},
        CollectCase{.kind = 1,
                    .health = 10,
                    .cheatBonus = 0,
                    .healthAfter = 10,
                    .grenadesAfter = 1,
                    .hasUziAfter = 0,
                    .hasShotgunAfter = 1,
                    .weaponAfter = 2},
        CollectCase{.kind = 1,
                    .health = 10,
                    .cheatBonus = 10,
                    .healthAfter = 11,
                    .grenadesAfter = 1,
                    .hasUziAfter = 0,
                    .hasShotgunAfter = 1,
                    .weaponAfter = 2},
        CollectCase{.kind = 1,
                    .health = 19,
                    .cheatBonus = 10,
                    .healthAfter = 20,
                    .grenadesAfter = 1,
                    .hasUziAfter = 0,
                    .hasShotgunAfter = 1,
                    .weaponAfter = 2},
        CollectCase{.kind = 1,
                    .health = 20,
                    .cheatBonus = 10,
                    .healthAfter = 20,
                    .grenadesAfter = 1,
                    .hasUziAfter = 0,
                    .hasShotgunAfter = 1,
                    .weaponAfter = 2},
        CollectCase{.kind = 1,
                    .health = 0,
                    .cheatBonus = 0,
                    .healthAfter = 0,
                    .grenadesAfter = 1,
                    .hasUziAfter = 0,
                    .hasShotgunAfter = 1,
                    .weaponAfter = 2},
        CollectCase{.kind = 1,
                    .health = -1,
                    .cheatBonus = 10,
                    .healthAfter = -1,
                    .grenadesAfter = 1,
                    .hasUziAfter = 0,
                    .hasShotgunAfter = 1,
                    .weaponAfter = 2},
        // Weapons and grenades count for the dead too.
        CollectCase{.kind = 2,
                    .health = 0,
                    .cheatBonus = 0,
                    .healthAfter = 0,
                    .grenadesAfter = 2,
                    .hasUziAfter = 0,
                    .hasShotgunAfter = 1,
                    .weaponAfter = 2},
        // The uzi is chosen at once; the shotgun stays owned.
        CollectCase{.kind = 3,
                    .health = 5,
                    .cheatBonus = 0,
                    .healthAfter = 5,
                    .grenadesAfter = 1,
                    .hasUziAfter = 1,
                    .hasShotgunAfter = 1,
                    .weaponAfter = 0},
        CollectCase{.kind = 4,
                    .health = 5,
                    .cheatBonus = 0,
                    .healthAfter = 5,
                    .grenadesAfter = 1,
                    .hasUziAfter = 0,
                    .hasShotgunAfter = 1,
                    .weaponAfter = 2},
        CollectCase{.kind = 0,
                    .health = 5,
                    .cheatBonus = 0,
                    .healthAfter = 5,
                    .grenadesAfter = 1,
                    .hasUziAfter = 0,
                    .hasShotgunAfter = 1,
                    .weaponAfter = 2}));

// The kind 4 row above begins with the shotgun owned and chosen, so it cannot show a switch; here
// the weapon goes from 1 to 2. Row 250 is already past the limit, so the first update collects.
TEST_F(PickupTest, ShotgunPickupChoosesIt) {
  s.pickupType = 4;
  s.pickupY = 250;
  s.weapon = 1;
  UpdatePickup(t.game);
  EXPECT_EQ(s.hasShotgun, 1);
  EXPECT_EQ(s.weapon, 2);
}

}  // namespace
}  // namespace purnakka
