#include "combat/weapon_effects.h"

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

constexpr int kFlashColour = 14;
constexpr int kWhite = 15;

// The flash and the guns in flat colours of their own; the rest of the atlas paints nothing.
class EffectsTest : public ::testing::Test {
 protected:
  EffectsTest() {
    t.ClearAtlas();
    t.PaintPicture(kEffectSprite, 100, kFlashColour);
    for (int w = 0; w < 3; ++w)
      t.PaintPicture(kGunSprite + 100 * w, 100, 1 + w);
    t.PaintPicture(kShellSprite, 36, 7);
    t.UseScriptedRandom();
    s.health = 10;
    s.aimX = 100;
    s.aimY = 40;
    s.shellY = 200;
  }

  TestGame t;
  GameState& s = t.state();
  ScriptedRandom& random = t.random;
};

// --- Flashes. The impact point lies left of x = 160, the muzzle point right of it, so each
// flash can be measured on its own.

struct FlashCase {
  float weapon, cooldown;
  float random;  // every random number of the frame
  PixelBox impact, muzzle;
  int draws;
};

void PrintTo(const FlashCase& c, std::ostream* os) {
  *os << "weapon " << c.weapon << " cooldown " << c.cooldown << " random " << c.random;
}

class FlashTest : public EffectsTest, public ::testing::WithParamInterface<FlashCase> {};

TEST_P(FlashTest, FlashesFollowTheCooldownLeft) {
  const FlashCase& c = GetParam();
  random.SetFallback(c.random);
  s.firingWeapon = c.weapon;
  s.fireCooldown = c.cooldown;
  s.grenades = 1;
  s.shotX = 60;
  s.shotY = 50;
  s.muzzleX = 240;
  s.muzzleY = 150;
  // The crosshair in the corner and the gun of a dead player far below stay off the flashes.
  s.aimX = 319;
  s.aimY = 199;
  s.health = 0;
  s.gunY = 1000;
  DrawWeaponEffects(t.game);
  EXPECT_EQ(BoxOfColour(t.drawn(), kFlashColour, 0, 159), c.impact);
  EXPECT_EQ(BoxOfColour(t.drawn(), kFlashColour, 160, 319), c.muzzle);
  EXPECT_EQ(random.draws(), c.draws);
}

INSTANTIATE_TEST_SUITE_P(
    WeaponTable, FlashTest,
    ::testing::Values(
        // Uzi: the impact starts one pixel wide, the muzzle flash one pixel high.
        FlashCase{.weapon = 0,
                  .cooldown = 5,
                  .random = 0.5f,
                  .impact = {60, 25, 60, 75},
                  .muzzle = {202, 150, 278, 150},
                  .draws = 0},
        FlashCase{.weapon = 0,
                  .cooldown = 1,
                  .random = 0.5f,
                  .impact = {40, 45, 80, 55},
                  .muzzle = {232, 130, 248, 170},
                  .draws = 0},
        FlashCase{.weapon = 0,
                  .cooldown = 0,
                  .random = 0.5f,
                  .impact = testing::kNothing,
                  .muzzle = testing::kNothing,
                  .draws = 0},
        // Revolver: half a sine wave, nearly flat at the start, tallest in the middle.
        FlashCase{.weapon = 1,
                  .cooldown = 20,
                  .random = 0.5f,
                  .impact = {60, 50, 60, 50},
                  .muzzle = {190, 150, 290, 150},
                  .draws = 0},
        FlashCase{.weapon = 1,
                  .cooldown = 15,
                  .random = 0.5f,
                  .impact = {48, 30, 72, 70},
                  .muzzle = {215, 110, 265, 190},
                  .draws = 0},
        FlashCase{.weapon = 1,
                  .cooldown = 10,
                  .random = 0.5f,
                  .impact = testing::kNothing,
                  .muzzle = testing::kNothing,
                  .draws = 0},
        // Shotgun: the impact widens as it flattens; two muzzle flashes scattered at random.
        FlashCase{.weapon = 2,
                  .cooldown = 35,
                  .random = 0.5f,
                  .impact = {60, 0, 60, 100},
                  .muzzle = {190, 100, 290, 199},
                  .draws = 4},
        FlashCase{.weapon = 2,
                  .cooldown = 26,
                  .random = 0.5f,
                  .impact = {15, 45, 105, 55},
                  .muzzle = {235, 145, 245, 155},
                  .draws = 4},
        FlashCase{.weapon = 2,
                  .cooldown = 26,
                  .random = 0.0f,
                  .impact = {15, 45, 105, 55},
                  .muzzle = {211, 133, 221, 143},
                  .draws = 4},
        FlashCase{.weapon = 2,
                  .cooldown = 25,
                  .random = 0.5f,
                  .impact = testing::kNothing,
                  .muzzle = testing::kNothing,
                  .draws = 0},
        // Grenade: three bursts a frame within 32 pixels of the throw, nothing at the muzzle.
        FlashCase{.weapon = 3,
                  .cooldown = 50,
                  .random = 0.5f,
                  .impact = {0, 0, 135, 125},
                  .muzzle = testing::kNothing,
                  .draws = 6},
        FlashCase{.weapon = 3,
                  .cooldown = 1,
                  .random = 0.5f,
                  .impact = {58, 48, 61, 51},
                  .muzzle = testing::kNothing,
                  .draws = 6},
        FlashCase{.weapon = 3,
                  .cooldown = 1,
                  .random = 0.0f,
                  .impact = {26, 16, 29, 19},
                  .muzzle = testing::kNothing,
                  .draws = 6},
        FlashCase{.weapon = 3,
                  .cooldown = 0,
                  .random = 0.5f,
                  .impact = testing::kNothing,
                  .muzzle = testing::kNothing,
                  .draws = 0}));

// --- The crosshair.

struct CrosshairCase {
  const char* form;
  float weapon, grenades, cooldown;
  float y;  // of the centre
  int pixels;
};

void PrintTo(const CrosshairCase& c, std::ostream* os) {
  *os << c.form << " weapon " << c.weapon << " grenades " << c.grenades << " cooldown "
      << c.cooldown;
}

class CrosshairTest : public EffectsTest, public ::testing::WithParamInterface<CrosshairCase> {};

TEST_P(CrosshairTest, DrawsTheFormOfTheWeaponInHand) {
  const CrosshairCase& c = GetParam();
  s.firingWeapon = c.weapon;
  s.grenades = c.grenades;
  s.fireCooldown = c.cooldown;
  s.aimX = 100;
  s.aimY = 100;
  s.health = 0;  // no gun in the picture
  s.gunY = 500;
  DrawCrosshairAndGun(t.game);
  EXPECT_EQ(testing::CountColour(t.drawn(), kWhite), c.pixels);
  const int y = static_cast<int>(c.y);
  const std::string form = c.form;
  if (form == "ticks") {
    for (int d = 6; d <= 8; ++d) {
      EXPECT_EQ(t.Pixel(100 - d, y), kWhite);
      EXPECT_EQ(t.Pixel(100 + d, y), kWhite);
      EXPECT_EQ(t.Pixel(100, y - d), kWhite);
      EXPECT_EQ(t.Pixel(100, y + d), kWhite);
    }
    EXPECT_EQ(t.Pixel(95, y), 0);
  } else if (form == "full") {
    EXPECT_EQ(t.Pixel(0, y), kWhite);
    EXPECT_EQ(t.Pixel(319, y), kWhite);
    EXPECT_EQ(t.Pixel(100, 0), kWhite);
    EXPECT_EQ(t.Pixel(100, 199), kWhite);
    for (int d = -5; d <= 5; ++d)
      EXPECT_EQ(t.Pixel(100 + d, y), 0) << d;
  } else {
    for (int d = -2; d <= 2; ++d) {
      EXPECT_EQ(t.Pixel(100 + d, y), kWhite);
      EXPECT_EQ(t.Pixel(100, y + d), kWhite);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, CrosshairTest,
    ::testing::Values(
        CrosshairCase{
            .form = "ticks", .weapon = 1, .grenades = 0, .cooldown = 0, .y = 100, .pixels = 12},
        // After a gun shot the crosshair jumps up by the cooldown.
        CrosshairCase{
            .form = "ticks", .weapon = 2, .grenades = 0, .cooldown = 30, .y = 70, .pixels = 12},
        CrosshairCase{.form = "full",
                      .weapon = 3,
                      .grenades = 2,
                      .cooldown = 0,
                      .y = 100,
                      .pixels = 95 + 214 + 95 + 94},
        // The last grenade thrown: the full cross until the cooldown ends.
        CrosshairCase{.form = "full",
                      .weapon = 3,
                      .grenades = 0,
                      .cooldown = 1,
                      .y = 100,
                      .pixels = 95 + 214 + 95 + 94},
        CrosshairCase{
            .form = "plus", .weapon = 3, .grenades = 0, .cooldown = 0, .y = 100, .pixels = 9}));

// --- The gun.

TEST_F(EffectsTest, GunFollowsTheCrosshairWithRecoilAndShake) {
  s.firingWeapon = 1;
  s.fireCooldown = 0;
  DrawCrosshairAndGun(t.game);
  EXPECT_EQ(s.gunX, 210);  // no shake: exactly aimX / 2 + 160
  EXPECT_EQ(s.gunY, 170);
  EXPECT_EQ(BoxOfColour(t.drawn(), 2), (PixelBox{170, 130, 250, 199}));

  s.shake = 4;
  s.fireCooldown = 10;
  for (float r : {0.0f, 0.75f, 0.25f, 0.5f})
    random.Add(r);
  DrawCrosshairAndGun(t.game);
  EXPECT_EQ(s.gunX, 210 - 4);
  EXPECT_EQ(s.gunY, 170 + 10 + 2);
  EXPECT_EQ(s.gunDx, -4);
  EXPECT_EQ(s.gunDy, -12);
}

TEST_F(EffectsTest, GunSwellsAfterAShotAndEachWeaponHasItsPicture) {
  struct {
    float weapon;
    PixelBox gun;  // cell size 8.5, 10 and 11.5 right after the shot, pushed down by the recoil
  } const rows[] = {
      {0, {168, 132, 252, 199}}, {1, {160, 140, 260, 199}}, {2, {152, 148, 268, 199}}};
  for (const auto& row : rows) {
    t.screen().Clear();
    s.firingWeapon = row.weapon;
    s.fireCooldown = 15 * row.weapon + 5;
    DrawCrosshairAndGun(t.game);
    EXPECT_EQ(BoxOfColour(t.drawn(), static_cast<int>(1 + row.weapon)), row.gun)
        << "weapon " << row.weapon;
  }
}

TEST_F(EffectsTest, NoGunIsDrawnWithTheGrenadeButItStillMoves) {
  s.firingWeapon = 3;
  s.grenades = 1;
  DrawCrosshairAndGun(t.game);
  EXPECT_EQ(s.gunX, 210);
  for (int colour : {1, 2, 3})
    EXPECT_TRUE(BoxOfColour(t.drawn(), colour).empty());
}

// The dropped gun flies up and falls off the screen; the stage ends once it is below 300.
TEST_F(EffectsTest, DeadPlayersGunFlightEndsBelowTheScreen) {
  s.firingWeapon = 1;
  s.health = 0;
  s.gunX = 200;
  s.gunY = 185;
  s.gunDx = -4;
  s.gunDy = -12;
  int frames = 0;
  float highest = s.gunY;
  while (s.gunY <= 300 && frames < 100) {
    DrawCrosshairAndGun(t.game);
    ++frames;
    highest = std::min(highest, s.gunY);
  }
  EXPECT_EQ(frames, 33);
  EXPECT_EQ(highest, 185 - 78);  // twelve rising frames: 12 + 11 + ... + 1 + 0
  EXPECT_EQ(s.gunX, 200 - 4 * 33);
  EXPECT_EQ(random.draws(), 0);  // the flight draws no random numbers
}

TEST_F(EffectsTest, ShellIsDrawnOnceMoreAsItLeavesAndThenLeftAlone) {
  s.firingWeapon = 1;
  s.shellX = 50;
  s.shellY = 198;
  s.shellDx = 2;
  s.shellDy = 5;
  DrawCrosshairAndGun(t.game);
  EXPECT_EQ(s.shellY, 203);
  EXPECT_EQ(BoxOfColour(t.drawn(), 7), (PixelBox{43, 194, 61, 199}));
  t.screen().Clear();
  DrawCrosshairAndGun(t.game);
  EXPECT_EQ(s.shellY, 203);
  EXPECT_TRUE(BoxOfColour(t.drawn(), 7).empty());
}

}  // namespace
}  // namespace purnakka
