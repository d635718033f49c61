/*
 * Drives HandleKeys one frame at a time and checks how it turns a key into a weapon choice, a
 * shot, a glide of the crosshair, the player's death or a pause. The fixture's Frame pushes at
 * most one key and runs the call to its end; state carries over from frame to frame, so cooldowns
 * and glides are tested by repeated frames. Within a frame the weapon in hand is settled before
 * the cooldown counts down, and the shot's point is noted before the crosshair moves.
 */
#include "combat/keyboard_control.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/weapon_numbers.h"
#include "support/run_task.h"
#include "support/test_game.h"

namespace purnakka {
namespace {

using testing::Await;
using testing::ProgramEnd;
using testing::ScriptedRandom;
using testing::TestGame;

// Arrow keys arrive as two bytes, a zero and a letter. The length must be given, since a string
// built from the literal alone would end at the zero and be empty.
const std::string kLeft("\0K", 2), kRight("\0M", 2), kUp("\0H", 2), kDown("\0P", 2);

// A living player at the level's start, with nothing on the road to hit.
class KeysTest : public ::testing::Test {
 protected:
  KeysTest() {
    t.ClearAtlas();
    t.UseScriptedRandom();
    s.health = 10;
    s.aimX = 160;
    s.aimY = 100;
    s.weapon = 1;
    // Row 200 lies just below the last screen row, 199, so the shell and the blood droplets start
    // out of sight.
    s.shellY = 200;
    for (int i = 0; i < kBloodDroplets; ++i)
      s.bloodY[i] = 200;
    s.enemyX[0] = -1000;
    s.enemySize[0] = 1;
  }
  // With an empty key the frame runs with nothing pushed, which lets glides and counters go on by
  // themselves.
  void Frame(const std::string& key = "") {
    if (!key.empty()) t.platform.PushKey(key);
    Await(t.platform, HandleKeys(t.game));
  }

  // The game must be declared before the two references, because members are initialised in this
  // order and both refer into it.
  TestGame t;
  GameState& s = t.state();
  ScriptedRandom& random = t.random;
};

// --- Choosing a weapon.

struct ChoiceCase {
  const char* key;
  float hasUzi, hasShotgun, grenades, health;
  float weapon;  // chosen afterwards; 5 = unchanged from the start value 5
};

// The key goes through unsigned char so that the byte 0xCF prints as 207 and not as a negative
// number where char is signed.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
  *os << "key " << static_cast<int>(static_cast<unsigned char>(c.key[0])) << " uzi " << c.hasUzi
      << " shotgun " << c.hasShotgun << " grenades " << c.grenades << " health " << c.health;
}

class WeaponChoiceTest : public KeysTest, public ::testing::WithParamInterface<ChoiceCase> {};

// The keys 1, 2, 3 and 4 choose weapons 1, 0, 2 and 3, and a second character does the same for
// each. Weapon 1 needs no ownership; the others need the uzi, the shotgun or at least one grenade.
TEST_P(WeaponChoiceTest, KeyChoosesOnlyAnOwnedWeaponForTheLiving) {
  const ChoiceCase& c = GetParam();
  s.weapon = 5;        // no weapon of the game: any change shows
  s.fireCooldown = 3;  // the weapon in hand stays
  s.firingWeapon = 1;
  s.hasUzi = c.hasUzi;
  s.hasShotgun = c.hasShotgun;
  s.grenades = c.grenades;
  s.health = c.health;
  Frame(c.key);
  EXPECT_EQ(s.weapon, c.weapon);
  EXPECT_EQ(s.firingWeapon, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WeaponChoiceTest,
    ::testing::Values(
        ChoiceCase{
            .key = "1", .hasUzi = 0, .hasShotgun = 0, .grenades = 0, .health = 10, .weapon = 1},
        ChoiceCase{
            .key = "!", .hasUzi = 0, .hasShotgun = 0, .grenades = 0, .health = 10, .weapon = 1},
        ChoiceCase{.key = "1",
                   .hasUzi = 1,
                   .hasShotgun = 1,
                   .grenades = 1,
                   .health = 0,
                   .weapon = 5},  // the dead choose nothing
        ChoiceCase{
            .key = "2", .hasUzi = 1, .hasShotgun = 0, .grenades = 0, .health = 10, .weapon = 0},
        ChoiceCase{
            .key = "\"", .hasUzi = 1, .hasShotgun = 0, .grenades = 0, .health = 10, .weapon = 0},
        ChoiceCase{
            .key = "2", .hasUzi = 0, .hasShotgun = 1, .grenades = 1, .health = 10, .weapon = 5},
        ChoiceCase{
            .key = "2", .hasUzi = 1, .hasShotgun = 0, .grenades = 0, .health = -1, .weapon = 5},
        ChoiceCase{
            .key = "3", .hasUzi = 0, .hasShotgun = 1, .grenades = 0, .health = 10, .weapon = 2},
        ChoiceCase{
            .key = "#", .hasUzi = 0, .hasShotgun = 1, .grenades = 0, .health = 10, .weapon = 2},
        ChoiceCase{
            .key = "3", .hasUzi = 1, .hasShotgun = 0, .grenades = 1, .health = 10, .weapon = 5},
        ChoiceCase{
            .key = "4", .hasUzi = 0, .hasShotgun = 0, .grenades = 1, .health = 10, .weapon = 3},
        ChoiceCase{
            .key = "\xCF", .hasUzi = 0, .hasShotgun = 0, .grenades = 2, .health = 10, .weapon = 3},
        ChoiceCase{
            .key = "4", .hasUzi = 1, .hasShotgun = 1, .grenades = 0, .health = 10, .weapon = 5},
        ChoiceCase{
            .key = "5", .hasUzi = 1, .hasShotgun = 1, .grenades = 1, .health = 10, .weapon = 5}));

// The hand is checked before the count-down. Three frames take the cooldown from 3 to 0, but the
// third still began with 1, so the shotgun comes into hand only in the fourth.
TEST_F(KeysTest, NewChoiceComesIntoHandWhenTheCooldownIsOver) {
  s.hasShotgun = 1;
  s.firingWeapon = 1;
  s.fireCooldown = 3;
  Frame("3");
  EXPECT_EQ(s.weapon, 2);
  Frame();
  Frame();  // ends with the cooldown at 0
  EXPECT_EQ(s.fireCooldown, 0);
  EXPECT_EQ(s.firingWeapon, 1);
  Frame();
  EXPECT_EQ(s.firingWeapon, 2);
}

TEST_F(KeysTest, DeadPlayerKeepsTheWeaponInHand) {
  s.firingWeapon = 1;
  s.weapon = 2;
  s.health = 0;
  Frame();
  EXPECT_EQ(s.firingWeapon, 1);
}

// --- Firing.

struct FireCase {
  float weapon;
  float cooldownLeft;  // after the frame's count-down: 15 * weapon + 5 - 1
  float shakeLeft;
};

void PrintTo(const FireCase& c, std::ostream* os) {
  *os << "weapon " << c.weapon;
}

class FireTest : public KeysTest, public ::testing::WithParamInterface<FireCase> {};

TEST_P(FireTest, SpaceFiresAndStartsTheCooldown) {
  const FireCase& c = GetParam();
  s.hasUzi = s.hasShotgun = 1;
  // Two grenades are needed: one for the first throw and one for the shot after the cooldown.
  s.grenades = 2;
  s.weapon = c.weapon;
  s.aimX = 100;
  s.aimY = 80;
  s.muzzleX = s.muzzleY = -7;
  Frame(" ");
  EXPECT_EQ(s.fireCooldown, c.cooldownLeft);
  EXPECT_EQ(s.shotsFired, 1);
  EXPECT_EQ(s.shotX, 100);
  EXPECT_EQ(s.shotY, 80);
  EXPECT_EQ(s.shake, c.shakeLeft);
  if (c.weapon == weapon::kGrenade) {
    EXPECT_EQ(s.grenades, 1);
    EXPECT_EQ(s.muzzleX, -7);  // a throw leaves the muzzle point alone
  } else {
    EXPECT_EQ(s.grenades, 2);
    // The muzzle point lies halfway between the crosshair and (320, 200): (100 + 320) / 2 = 210
    // and (80 + 200) / 2 = 140.
    EXPECT_EQ(s.muzzleX, 210);
    EXPECT_EQ(s.muzzleY, 140);
  }
  // Space while the cooldown runs is ignored.
  for (int i = 0; i < c.cooldownLeft; ++i)
    Frame(" ");
  EXPECT_EQ(s.shotsFired, 1);
  EXPECT_EQ(s.fireCooldown, 0);
  Frame(" ");
  EXPECT_EQ(s.shotsFired, 2);
}

INSTANTIATE_TEST_SUITE_P(
    WeaponTable, FireTest,
    ::testing::Values(FireCase{.weapon = 0, .cooldownLeft = 4, .shakeLeft = 0},
                      FireCase{.weapon = 1, .cooldownLeft = 19, .shakeLeft = 0},
                      FireCase{.weapon = 2, .cooldownLeft = 34, .shakeLeft = 0},
                      FireCase{.weapon = 3, .cooldownLeft = 49, .shakeLeft = 9}));

// A refused shot must not start the cooldown either. The first half has a living player without
// grenades, the second a dead one with the revolver.
TEST_F(KeysTest, NothingIsFiredByTheDeadOrFromAnEmptyHand) {
  s.weapon = 3;
  s.grenades = 0;
  s.firingWeapon = 3;
  Frame(" ");
  EXPECT_EQ(s.shotsFired, 0);
  EXPECT_EQ(s.fireCooldown, 0);
  s.weapon = 1;
  s.health = 0;
  Frame(" ");
  EXPECT_EQ(s.shotsFired, 0);
  EXPECT_EQ(s.fireCooldown, 0);
}

TEST_F(KeysTest, UziEjectsAShellThatTheNextShotStartsOver) {
  s.hasUzi = 1;
  s.weapon = 0;
  s.aimX = 100;
  s.aimY = 80;
  random.Add(0.5f);   // r1: shellDx 8
  random.Add(0.25f);  // r2: shellDy -3
  Frame(" ");
  // Launched at (210, 180) and moved once in the same frame.
  EXPECT_EQ(s.shellX, 218);
  // The shell moves with its old speed before gravity adds 1: 180 - 3 = 177, and then -3 becomes
  // -2.
  EXPECT_EQ(s.shellY, 177);
  EXPECT_EQ(s.shellDy, -2);
  // The uzi's cooldown of 5 stands at 4 after the frame of the shot, so four more frames free it
  // for the next.
  for (int i = 0; i < 4; ++i)
    Frame();
  s.aimX = 40;
  random.Add(0.0f);
  random.Add(0.0f);
  Frame(" ");
  EXPECT_EQ(s.shellX, 180 + 4);
  EXPECT_EQ(s.shellY, 180);
  EXPECT_EQ(s.shellDx, 4);
}

// The hit test uses the crosshair after this frame's glide, the flash the point before it.
TEST_F(KeysTest, ShotHitsWhereTheCrosshairGlidesTo) {
  s.aimX = 100;
  s.aimY = 100;
  s.aimDx = 1;
  // The crosshair glides from 100 to 108, right onto this villain, while the old point is 8 pixels
  // away and outside the half-width.
  s.enemyX[0] = 108;
  s.enemyY[0] = 100;
  s.enemySize[0] = 0.5f;  // half-width 2.5 for the revolver: the point before the glide misses
  s.enemyHealth[0] = 3;
  Frame(" ");
  EXPECT_EQ(s.enemyHealth[0], 1);
  EXPECT_EQ(s.shotsHit, 1);
  EXPECT_EQ(s.shotX, 100);
  EXPECT_EQ(s.aimX, 108);
  // The blood of the hit has already made its first move and fallen by one.
  EXPECT_EQ(s.bloodDy[0], s.bloodY[0] - 100 + 1);
}

// --- The crosshair.

struct GlideCase {
  const char* name;
  float x, y;
  // A std::string and not a char pointer, because the arrow keys begin with a zero byte.
  std::string key;
  float x1, y1;  // after one frame
  float x2, y2;  // after a second frame with no key
};

void PrintTo(const GlideCase& c, std::ostream* os) {
  *os << c.name;
}

class GlideTest : public KeysTest, public ::testing::WithParamInterface<GlideCase> {};

// The second frame has no key and shows that the glide goes on by itself: Up goes from 12 to 4,
// then to -4, which is held at 0. Right goes from 312 to 320, held at 319.
TEST_P(GlideTest, GlidesEightPixelsAFrameAndStopsAtTheEdge) {
  const GlideCase& c = GetParam();
  s.aimX = c.x;
  s.aimY = c.y;
  Frame(c.key);
  EXPECT_EQ(s.aimX, c.x1);
  EXPECT_EQ(s.aimY, c.y1);
  Frame();
  EXPECT_EQ(s.aimX, c.x2);
  EXPECT_EQ(s.aimY, c.y2);
}

INSTANTIATE_TEST_SUITE_P(
    Arrows, GlideTest,
    ::testing::Values(
        GlideCase{
            .name = "Left", .x = 4, .y = 100, .key = kLeft, .x1 = 0, .y1 = 100, .x2 = 0, .y2 = 100},
        GlideCase{.name = "Right",
                  .x = 312,
                  .y = 100,
                  .key = kRight,
                  .x1 = 319,
                  .y1 = 100,
                  .x2 = 319,
                  .y2 = 100},
        GlideCase{
            .name = "Up", .x = 160, .y = 12, .key = kUp, .x1 = 160, .y1 = 4, .x2 = 160, .y2 = 0},
        GlideCase{.name = "Down",
                  .x = 160,
                  .y = 195,
                  .key = kDown,
                  .x1 = 160,
                  .y1 = 199,
                  .x2 = 160,
                  .y2 = 199},
        GlideCase{.name = "NoKey",
                  .x = 160,
                  .y = 100,
                  .key = "",
                  .x1 = 160,
                  .y1 = 100,
                  .x2 = 160,
                  .y2 = 100}));

TEST_F(KeysTest, CrosshairIsDrawnWhereItGlidedTo) {
  s.aimX = 100;
  s.aimY = 100;
  s.aimDx = 1;
  Frame();
  // The crosshair now stands at 108, so 116 is 8 pixels to its right. The pixel at 92 would be lit
  // had it been drawn around the old point, 100.
  EXPECT_EQ(t.Pixel(116, 100), 15);
  EXPECT_EQ(t.Pixel(92, 100), 0);
}

TEST_F(KeysTest, ArrowTurnsTheGlide) {
  s.aimDx = 1;
  Frame(kUp);
  EXPECT_EQ(s.aimDx, 0);
  EXPECT_EQ(s.aimDy, -1);
  EXPECT_EQ(s.aimX, 160);
  EXPECT_EQ(s.aimY, 92);
}

// --- Escape and the pause.

TEST_F(KeysTest, EscapeKillsThePlayerAlsoWhenAlreadyDead) {
  // Escape sets health to 0 rather than subtracting, so it even raises -3 to 0.
  for (float health : {10.f, -3.f}) {
    s.health = health;
    Frame("\x1b");
    EXPECT_EQ(s.health, 0);
  }
}

class PauseTest : public KeysTest, public ::testing::WithParamInterface<const char*> {};

// The down arrow, Escape and 1 are read and dropped while the pause waits for its own key. The 3
// pushed after that stays in the queue, because the frame does not read another key once the pause
// is over.
TEST_P(PauseTest, EndsOnlyOnPAndDropsTheKeysBetween) {
  s.aimDx = 1;
  t.platform.PushKey(GetParam());
  for (const std::string& key : {kDown, std::string("\x1b"), std::string("1")}) {
    t.platform.PushKey(key);
  }
  t.platform.PushKey(GetParam());
  t.platform.PushKey("3");
  // With the shotgun owned, a 3 read too early would show as weapon 2.
  s.hasShotgun = 1;
  Await(t.platform, HandleKeys(t.game));
  EXPECT_EQ(s.health, 10);  // Escape in the pause is lost
  EXPECT_EQ(s.aimDy, 0);    // and so is the down arrow
  EXPECT_EQ(s.weapon, 1);
  EXPECT_EQ(s.aimX, 168);  // the frame goes on after the pause
  EXPECT_EQ(t.platform.ReadKey(), "3");
  EXPECT_EQ(t.backend.pauses, (std::vector<bool>{true, false}));  // the page shows it meanwhile
}

INSTANTIATE_TEST_SUITE_P(Keys, PauseTest, ::testing::Values("p", "P"));

// The arrow's second byte is the letter P, so a check of that byte alone would take the down arrow
// for the pause key.
TEST_F(KeysTest, DownArrowSteersInsteadOfPausing) {
  t.platform.PushKey(kDown);
  t.platform.PushKey("1");
  Await(t.platform, HandleKeys(t.game));
  EXPECT_EQ(s.aimDy, 1);
  EXPECT_EQ(t.platform.ReadKey(), "1");
  EXPECT_TRUE(t.backend.pauses.empty());
}

// The pause waits for a key that never comes, and the test platform then ends the program by
// throwing ProgramEnd, here with status 0.
TEST_F(KeysTest, PauseWithNoKeyToComeEndsTheRun) {
  t.platform.PushKey("p");
  try {
    Await(t.platform, HandleKeys(t.game));
    FAIL() << "the pause returned without a key";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 0);
  }
}

// Three frames are more than either counter needs, so a counter that went on below zero would
// show.
TEST_F(KeysTest, ShakeAndCooldownCountDownToZero) {
  s.shake = 2;
  s.fireCooldown = 1;
  s.firingWeapon = 1;
  Frame();
  Frame();
  Frame();
  EXPECT_EQ(s.shake, 0);
  EXPECT_EQ(s.fireCooldown, 0);
}

}  // namespace
}  // namespace purnakka
