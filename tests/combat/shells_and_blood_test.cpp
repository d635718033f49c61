/*
 * Checks the blood droplets and the ejected shell, which move alike: the speed is added to the
 * place, then 1 to the downward speed. SprayBlood and ResetBlood just set the droplet fields, and
 * UpdateBlood does the moving and painting, so a spray is not seen until the next update.
 */
#include "combat/shells_and_blood.h"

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

constexpr int kRed = 4;

class BloodTest : public ::testing::Test {
 protected:
  // The reset puts all droplets below the screen, so a test sees just those it places itself.
  BloodTest() {
    t.UseScriptedRandom();
    ResetBlood(t.game);
  }

  TestGame t;
  GameState& s = t.state();
  ScriptedRandom& random = t.random;
};

// Two draws for each of 20 droplets make 40. The first and last droplets get different numbers, so
// swapped draws or a wrong order would show in their speeds.
TEST_F(BloodTest, SprayRestartsAllTwentyAndDrawsNothingByItself) {
  for (int i = 0; i < kBloodDroplets; ++i) {
    random.Add(i == 19 ? 1.0f : 0.0f);   // r1: sideways speed 4 - 8 r1
    random.Add(i == 19 ? 0.25f : 1.0f);  // r2: upward speed 12 r2
  }
  SprayBlood(t.game, 30, 60);
  EXPECT_EQ(random.draws(), 40);
  EXPECT_EQ(t.PaintedPixels(), 0);
  for (int i = 0; i < kBloodDroplets; ++i) {
    EXPECT_EQ(s.bloodX[i], 30);
    EXPECT_EQ(s.bloodY[i], 60);
  }
  EXPECT_EQ(s.bloodDx[0], 4);
  EXPECT_EQ(s.bloodDy[0], -12);
  EXPECT_EQ(s.bloodDx[19], -4);
  EXPECT_EQ(s.bloodDy[19], -3);
}

struct DropletCase {
  float x, y, dx, dy;
  PixelBox box;  // after one move
};

void PrintTo(const DropletCase& c, std::ostream* os) {
  *os << "at " << c.x << "," << c.y << " moving " << c.dx << "," << c.dy;
}

class DropletTest : public BloodTest, public ::testing::WithParamInterface<DropletCase> {};

// The other droplets stay at row 200 or below, so the box found belongs to droplet 5 alone.
TEST_P(DropletTest, MovesThenDrawsAThreeByThreeSquare) {
  const DropletCase& c = GetParam();
  s.bloodX[5] = c.x;
  s.bloodY[5] = c.y;
  s.bloodDx[5] = c.dx;
  s.bloodDy[5] = c.dy;
  UpdateBlood(t.game);
  EXPECT_EQ(s.bloodX[5], c.x + c.dx);
  EXPECT_EQ(s.bloodY[5], c.y + c.dy);
  EXPECT_EQ(s.bloodDy[5], c.dy + 1);
  EXPECT_EQ(BoxOfColour(t.drawn(), kRed), c.box);
}

// The corner is the place after the move less 1, rounded. For 10.5 that is 9.5, which goes to 10,
// and for 11.5 it is 10.5, which also goes to 10.
INSTANTIATE_TEST_SUITE_P(
    Droplets, DropletTest,
    ::testing::Values(
        DropletCase{.x = 50, .y = 50, .dx = 2, .dy = -3, .box = {51, 46, 53, 48}},
        // Only the corner is rounded (halves to even); the size stays 3 x 3.
        DropletCase{.x = 10.5f, .y = 50, .dx = 0, .dy = 0, .box = {10, 49, 12, 51}},
        DropletCase{.x = 11.5f, .y = 50.5f, .dx = 0, .dy = 0, .box = {10, 50, 12, 52}},
        DropletCase{.x = 50.4f, .y = 50.6f, .dx = 0, .dy = 0, .box = {49, 50, 51, 52}},
        // Clipped at the side, not wrapped.
        DropletCase{.x = 1, .y = 50, .dx = -2, .dy = 0, .box = {0, 49, 0, 51}},
        DropletCase{.x = 322, .y = 50, .dx = -2, .dy = 0, .box = {319, 49, 319, 51}},
        // At 200 or below the screen it is not drawn.
        DropletCase{.x = 50, .y = 198, .dx = 0, .dy = 1, .box = {49, 198, 51, 199}},
        DropletCase{.x = 50, .y = 199, .dx = 0, .dy = 1, .box = testing::kNothing},
        DropletCase{.x = 50, .y = 250, .dx = 0, .dy = -10, .box = testing::kNothing}));

// A reset touches just height and vertical speed. Two updates then give 200 + 0 + 1 = 201 and a
// speed of 2.
TEST_F(BloodTest, ResetPutsDropletsOutOfSightThatStillFall) {
  s.bloodX[3] = 77;
  s.bloodDx[3] = 2;
  s.bloodY[3] = 20;
  s.bloodDy[3] = -5;
  ResetBlood(t.game);
  EXPECT_EQ(s.bloodY[3], 200);
  EXPECT_EQ(s.bloodDy[3], 0);
  EXPECT_EQ(s.bloodX[3], 77);
  EXPECT_EQ(s.bloodDx[3], 2);
  UpdateBlood(t.game);
  UpdateBlood(t.game);
  EXPECT_EQ(t.PaintedPixels(), 0);
  EXPECT_EQ(s.bloodY[3], 201);
  EXPECT_EQ(s.bloodDy[3], 2);
}

TEST(ShellTest, MovesFallsAndIsDrawnAtCellSizeThree) {
  TestGame t;
  GameState& s = t.state();
  t.ClearAtlas();
  t.PaintPicture(kShellSprite, 36, 7);
  s.shellX = 100;
  s.shellY = 100;
  s.shellDx = 6;
  s.shellDy = -4;
  UpdateShell(t.game);
  EXPECT_EQ(s.shellX, 106);
  EXPECT_EQ(s.shellY, 96);
  EXPECT_EQ(s.shellDy, -3);
  // Six cells of three pixels span 18, centred on the moved shell at (106, 96): 106 - 9 = 97 to
  // 106 + 9 = 115.
  EXPECT_EQ(BoxOfColour(t.drawn(), 7), (PixelBox{97, 87, 115, 105}));
}

}  // namespace
}  // namespace purnakka
