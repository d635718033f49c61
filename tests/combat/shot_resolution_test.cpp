/*
 * Checks ResolveShot, which compares the crosshair with villains, boss and projectiles in the one
 * frame in which a shot was fired, and applies damage, recoil, score, blood and pickups. A test
 * places targets, calls Fire to put the state into that frame, and then calls ResolveShot. Random
 * numbers are used up in a fixed order, so several tests script them in that order and count the
 * draws to show which steps ran.
 */
#include "combat/shot_resolution.h"

#include <gtest/gtest.h>

#include <ostream>

#include "support/test_game.h"

namespace purnakka {
namespace {

using testing::ScriptedRandom;
using testing::TestGame;

// Two random numbers for each of the 20 droplets of a spray. Tests put this many in front of the
// number they care about.
constexpr int kSprayDraws = 40;

// A shot resolved in the frame it was fired: the cooldown still holds 15 * weapon + 5. Every
// random number is 0.5 unless a test scripts others, so no pickup drops by chance.
class ShotTest : public ::testing::Test {
 protected:
  ShotTest() {
    t.UseScriptedRandom();
    // Villain slots are tested up to the episode number, so with 0 just slot 0 can be hit.
    s.episode = 0;
    // Every slot far out of the way until a test places a target.
    for (int i = 0; i < kVillainSlots; ++i) {
      s.enemyX[i] = -1000;
      s.enemyY[i] = -1000;
      s.enemySize[i] = 1;
      s.enemyHealth[i] = 3;
    }
  }
  // Only prepares the state. The full cooldown, for example 35 for weapon 2, is what marks the
  // frame of the shot, so a changed cooldown formula must be changed here too.
  void Fire(float weapon, float x, float y) {
    s.firingWeapon = weapon;
    s.fireCooldown = 15 * weapon + 5;
    s.aimX = x;
    s.aimY = y;
  }
  // Leaves the health as it was, which is 3 unless the test has set or reduced it.
  void PlaceVillain(int i, float x, float y, float size) {
    s.enemyX[i] = x;
    s.enemyY[i] = y;
    s.enemySize[i] = size;
  }
  // The energy must be above 0 for the boss to be tested at all.
  void PlaceBoss(float x, float y, float size, float energy = 20) {
    s.bossX = x;
    s.bossY = y;
    s.bossSize = size;
    s.bossEnergy = energy;
  }
  void PlaceProjectile(int i, float x, float y, float size) {
    s.projectileActive[i] = 1;
    s.projectileX[i] = x;
    s.projectileY[i] = y;
    s.projectileSize[i] = size;
  }

  TestGame t;
  GameState& s = t.state();
  ScriptedRandom& random = t.random;
};

// --- Hit areas: every edge is strict, for every weapon and every kind of target.

enum class Target { kVillain, kBoss, kProjectile };

const char* Name(Target target) {
  switch (target) {
    case Target::kVillain:
      return "villain";
    case Target::kBoss:
      return "boss";
    case Target::kProjectile:
      return "projectile";
  }
  // Reached only by a value outside the enumeration; it also gives the function a result on each
  // path.
  return "?";
}

struct AreaCase {
  Target target;
  float weapon;
  // Multiples of the target's size: half-width, reach above and below the centre.
  float halfWidth, above, below;
};

void PrintTo(const AreaCase& c, std::ostream* os) {
  *os << Name(c.target) << " weapon " << c.weapon;
}

// Tries single points against a target of size 2 at (150, 100), placing the target again for each
// shot.
class HitAreaTest : public ShotTest, public ::testing::WithParamInterface<AreaCase> {
 protected:
  static constexpr float kX = 150, kY = 100, kSize = 2;
  void Place() {
    switch (GetParam().target) {
      case Target::kVillain:
        PlaceVillain(0, kX, kY, kSize);
        break;
      case Target::kBoss:
        PlaceBoss(kX, kY, kSize);
        break;
      case Target::kProjectile:
        PlaceProjectile(0, kX, kY, kSize);
        break;
    }
  }
  // A hit shrinks a villain or boss and removes a projectile, so without placing it again the next
  // point would meet another area. A villain's health is not restored, and later shots must count
  // even when it is at 0 or below. The hit counter runs on between calls, hence the comparison
  // with its earlier value.
  bool HitAt(float x, float y) {
    Place();
    const float before = s.shotsHit;
    Fire(GetParam().weapon, x, y);
    ResolveShot(t.game);
    return s.shotsHit > before;
  }
};

// For a villain and weapon 1 the area is 140 to 160 across and 86 to 110 down. The edges
// themselves miss, and a quarter pixel inside hits. These numbers are exact in floating point, so
// rounding cannot blur the edge.
TEST_P(HitAreaTest, EdgesMissAndJustInsideHits) {
  const AreaCase& c = GetParam();
  const float left = kX - c.halfWidth * kSize, right = kX + c.halfWidth * kSize;
  const float top = kY - c.above * kSize, bottom = kY + c.below * kSize;
  EXPECT_FALSE(HitAt(left, kY));
  EXPECT_FALSE(HitAt(right, kY));
  EXPECT_FALSE(HitAt(kX, top));
  EXPECT_FALSE(HitAt(kX, bottom));
  EXPECT_TRUE(HitAt(left + 0.25f, kY));
  EXPECT_TRUE(HitAt(right - 0.25f, kY));
  EXPECT_TRUE(HitAt(kX, top + 0.25f));
  EXPECT_TRUE(HitAt(kX, bottom - 0.25f));
}

// The reach grows by 2 sizes with each weapon number w. Villains have 2w + 3 to the sides and
// below and 2w + 5 above; the boss has the same but 2w + 13 above; projectiles have 2w + 8 all
// round.
INSTANTIATE_TEST_SUITE_P(
    WeaponTable, HitAreaTest,
    ::testing::Values(
        AreaCase{.target = Target::kVillain, .weapon = 0, .halfWidth = 3, .above = 5, .below = 3},
        AreaCase{.target = Target::kVillain, .weapon = 1, .halfWidth = 5, .above = 7, .below = 5},
        AreaCase{.target = Target::kVillain, .weapon = 2, .halfWidth = 7, .above = 9, .below = 7},
        AreaCase{.target = Target::kVillain, .weapon = 3, .halfWidth = 9, .above = 11, .below = 9},
        AreaCase{.target = Target::kBoss, .weapon = 0, .halfWidth = 3, .above = 13, .below = 3},
        AreaCase{.target = Target::kBoss, .weapon = 1, .halfWidth = 5, .above = 15, .below = 5},
        AreaCase{.target = Target::kBoss, .weapon = 2, .halfWidth = 7, .above = 17, .below = 7},
        AreaCase{.target = Target::kBoss, .weapon = 3, .halfWidth = 9, .above = 19, .below = 9},
        AreaCase{
            .target = Target::kProjectile, .weapon = 0, .halfWidth = 8, .above = 8, .below = 8},
        AreaCase{
            .target = Target::kProjectile, .weapon = 1, .halfWidth = 10, .above = 10, .below = 10},
        AreaCase{
            .target = Target::kProjectile, .weapon = 2, .halfWidth = 12, .above = 12, .below = 12},
        AreaCase{.target = Target::kProjectile,
                 .weapon = 3,
                 .halfWidth = 14,
                 .above = 14,
                 .below = 14}));

// --- What a hit does.

struct EffectCase {
  float weapon;
  float damage;
  // Vertical speed given to the target; negative is upward.
  float recoil;
};

void PrintTo(const EffectCase& c, std::ostream* os) {
  *os << "weapon " << c.weapon;
}

class HitEffectTest : public ShotTest, public ::testing::WithParamInterface<EffectCase> {};

// The health of 10 is more than the strongest damage of 6. The score is 32 - 4 = 28, so it has to
// be worked out before the size shrinks to 1.2.
TEST_P(HitEffectTest, VillainTakesDamageRecoilAndShrinks) {
  PlaceVillain(0, 100, 100, 4);
  s.enemyHealth[0] = 10;
  Fire(GetParam().weapon, 100, 100);
  ResolveShot(t.game);
  EXPECT_EQ(s.enemyHealth[0], 10 - GetParam().damage);
  EXPECT_EQ(s.enemyDy[0], GetParam().recoil);
  EXPECT_FLOAT_EQ(s.enemySize[0], 4 * 0.3f);
  EXPECT_EQ(s.score, 28);  // from the size before the hit
  EXPECT_EQ(s.shotsHit, 1);
  EXPECT_EQ(s.bloodX[7], 100);  // the spray starts at the crosshair
}

// The boss follows the villain's rules for score, recoil and shrinking, but keeps its values in
// fields of its own.
TEST_P(HitEffectTest, BossTakesDamageRecoilAndShrinks) {
  PlaceBoss(100, 100, 4, 30);
  Fire(GetParam().weapon, 100, 100);
  ResolveShot(t.game);
  EXPECT_EQ(s.bossEnergy, 30 - GetParam().damage);
  EXPECT_EQ(s.bossDy, GetParam().recoil);
  EXPECT_FLOAT_EQ(s.bossSize, 4 * 0.3f);
  EXPECT_EQ(s.score, 28);
  EXPECT_EQ(s.shotsHit, 1);
}

// The recoil is 6 + 4w upward for weapon number w. The damage follows no such line: 1, 2 and 3,
// then 6 for the grenade.
INSTANTIATE_TEST_SUITE_P(WeaponTable, HitEffectTest,
                         ::testing::Values(EffectCase{.weapon = 0, .damage = 1, .recoil = -6},
                                           EffectCase{.weapon = 1, .damage = 2, .recoil = -10},
                                           EffectCase{.weapon = 2, .damage = 3, .recoil = -14},
                                           EffectCase{.weapon = 3, .damage = 6, .recoil = -18}));

struct ScoreCase {
  Target target;
  float size;
  float score;
};

void PrintTo(const ScoreCase& c, std::ostream* os) {
  *os << Name(c.target) << " size " << c.size;
}

class ScoreRoundingTest : public ShotTest, public ::testing::WithParamInterface<ScoreCase> {};

// The score is 32 less the size for villains and boss, and 10 less the size for projectiles,
// rounded to a whole number.
TEST_P(ScoreRoundingTest, HalvesGoToTheEvenNeighbour) {
  const ScoreCase& c = GetParam();
  if (c.target == Target::kVillain) PlaceVillain(0, 100, 100, c.size);
  if (c.target == Target::kBoss) PlaceBoss(100, 100, c.size);
  if (c.target == Target::kProjectile) PlaceProjectile(0, 100, 100, c.size);
  Fire(1, 100, 100);
  ResolveShot(t.game);
  EXPECT_EQ(s.score, c.score);
}

// Halves are tested in both directions: 30.5 goes down to 30 and 29.5 goes up to 30. Rounding
// halves up would give 31 for the first, and cutting off the fraction would give 29 for the
// second.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ScoreRoundingTest,
    ::testing::Values(ScoreCase{.target = Target::kVillain, .size = 1.5f, .score = 30},  // 30.5
                      ScoreCase{.target = Target::kVillain, .size = 2.5f, .score = 30},  // 29.5
                      ScoreCase{.target = Target::kVillain, .size = 0.5f, .score = 32},  // 31.5
                      ScoreCase{.target = Target::kVillain, .size = 2.4f, .score = 30},  // 29.6
                      ScoreCase{.target = Target::kVillain,
                                .size = 40,
                                .score = -8},  // a huge villain costs points
                      ScoreCase{.target = Target::kBoss, .size = 3.5f, .score = 28},         // 28.5
                      ScoreCase{.target = Target::kProjectile, .size = 0.5f, .score = 10},   // 9.5
                      ScoreCase{.target = Target::kProjectile, .size = 1.5f, .score = 8}));  // 8.5

// No draws at all means that neither the spray nor the drop chance was reached, unlike for a
// villain or the boss. The score is 10 - 1.
TEST_F(ShotTest, ProjectileShotDownVanishes) {
  PlaceProjectile(0, 100, 100, 1);
  Fire(0, 100, 100);
  ResolveShot(t.game);
  EXPECT_EQ(s.projectileActive[0], 0);
  EXPECT_EQ(s.score, 9);
  EXPECT_EQ(s.shotsHit, 1);
  EXPECT_EQ(random.draws(), 0);  // no blood, no pickup
}

// Uses the weapon with the widest area and a shot at the very centre, so the active flag is the
// one thing that can prevent the hit.
TEST_F(ShotTest, InactiveProjectileIsNeverHit) {
  PlaceProjectile(0, 100, 100, 3);
  s.projectileActive[0] = 0;
  Fire(3, 100, 100);
  ResolveShot(t.game);
  EXPECT_EQ(s.score, 0);
  EXPECT_EQ(s.shotsHit, 0);
}

TEST_F(ShotTest, OnlyTheFrameOfTheShotHits) {
  PlaceVillain(0, 100, 100, 4);
  PlaceBoss(100, 100, 4);
  PlaceProjectile(0, 100, 100, 4);
  // For weapon 3 the frame of the shot has a cooldown of 50. The value 49 is one frame late, 4 and
  // 34 are one below the full cooldowns of weapons 0 and 2, and 0 is a weapon at rest. Fire is not
  // used here because it would set 50.
  for (float cooldown : {0.f, 4.f, 34.f, 49.f}) {
    s.firingWeapon = 3;
    s.fireCooldown = cooldown;
    s.aimX = s.aimY = 100;
    ResolveShot(t.game);
  }
  EXPECT_EQ(s.enemyHealth[0], 3);
  EXPECT_EQ(s.bossEnergy, 20);
  EXPECT_EQ(s.projectileActive[0], 1);
  EXPECT_EQ(s.shotsHit, 0);
  EXPECT_EQ(random.draws(), 0);
}

// All reaches are multiples of the size, so they shrink to 0, and the strict edges leave no point
// inside, not even the centre.
TEST_F(ShotTest, SizeZeroCannotBeHit) {
  PlaceVillain(0, 100, 100, 0);
  Fire(3, 100, 100);
  ResolveShot(t.game);
  EXPECT_EQ(s.shotsHit, 0);
}

// Slots 1 and 2 stand on the same spot, so the episode alone decides which is hit. Weapon 1 takes
// slot 1 from 3 to 1.
TEST_F(ShotTest, OnlySlotsUpToTheEpisodeAreTested) {
  PlaceVillain(1, 100, 100, 4);
  PlaceVillain(2, 100, 100, 4);
  s.episode = 1;
  Fire(1, 100, 100);
  ResolveShot(t.game);
  EXPECT_EQ(s.enemyHealth[1], 1);
  EXPECT_EQ(s.enemyHealth[2], 3);
}

// Each villain hit gets its own spray, drop chance and score, while the shot is counted once.
// Health 3 less the shotgun's 3 leaves both at 0.
TEST_F(ShotTest, TwoVillainsOneShotCountOnceAndDropAtMostOnePickup) {
  s.episode = 1;
  PlaceVillain(0, 100, 100, 4);
  PlaceVillain(1, 104, 100, 5);
  for (int i = 0; i < kSprayDraws; ++i)
    random.Add(0.5f);
  random.Add(0.05f);  // the first villain's chance: a pickup drops
  // Two numbers for the flight and three for the kind; 0.9 is above the uzi and grenade limits,
  // which leaves medicine, kind 1.
  for (float r : {0.5f, 0.5f, 0.9f, 0.9f, 0.9f})
    random.Add(r);
  for (int i = 0; i < kSprayDraws; ++i)
    random.Add(0.5f);
  random.Add(0.0f);  // the second villain's chance, drawn but a pickup is already falling
  Fire(2, 102, 100);
  ResolveShot(t.game);
  EXPECT_EQ(s.enemyHealth[0], 0);
  EXPECT_EQ(s.enemyHealth[1], 0);
  EXPECT_EQ(s.score, (32 - 4) + (32 - 5));
  EXPECT_EQ(s.shotsHit, 1);
  EXPECT_EQ(s.pickupType, 1);
  EXPECT_EQ(s.pickupX, 100);  // dropped by the first
  // The second villain adds its spray and chance but not the five draws of a drop: 40 + 1 + 5 + 40
  // + 1 = 87. A falling pickup is therefore neither replaced nor drawn anew.
  EXPECT_EQ(random.draws(), kSprayDraws + 1 + 5 + kSprayDraws + 1);
}

// Shows that a hit on one target does not end the search. Episode 2 opens all three villain slots.
// Each villain falls from 7 to 1 and the boss from 20 to 14, and the score is 87 + 27 + 30 = 144,
// while shotsHit still rises by just 1.
TEST_F(ShotTest, GrenadeHitsEverythingInItsArea) {
  s.episode = 2;
  for (int i = 0; i < kVillainSlots; ++i) {
    PlaceVillain(i, 100 + 5 * i, 100, 3);
    s.enemyHealth[i] = 7;
    PlaceProjectile(i, 110 - 5 * i, 105, 1);
  }
  PlaceBoss(100, 110, 2);
  Fire(3, 105, 100);
  ResolveShot(t.game);
  for (int i = 0; i < kVillainSlots; ++i) {
    EXPECT_EQ(s.enemyHealth[i], 1) << "villain " << i;
    EXPECT_EQ(s.projectileActive[i], 0) << "projectile " << i;
  }
  EXPECT_EQ(s.bossEnergy, 14);
  EXPECT_EQ(s.score, 3 * (32 - 3) + 3 * (10 - 1) + (32 - 2));
  EXPECT_EQ(s.shotsHit, 1);
}

// An energy of exactly 0 already counts as beaten, although the shot is aimed at the centre.
TEST_F(ShotTest, BeatenBossIsNoLongerTested) {
  PlaceBoss(100, 100, 4, 0);
  Fire(1, 100, 100);
  ResolveShot(t.game);
  EXPECT_EQ(s.shotsHit, 0);
  EXPECT_EQ(s.bossEnergy, 0);
}

// The energy is not held at 0: 2 - 3 = -1. A check for a beaten boss must therefore accept
// negative values as well.
TEST_F(ShotTest, ShotgunBeatsBossAtTwoEnergy) {
  PlaceBoss(100, 100, 4, 2);
  Fire(2, 100, 100);
  ResolveShot(t.game);
  EXPECT_EQ(s.bossEnergy, -1);
}

// Within a boss hit: the spray, the drop chance, the drop's five, then the head's two.
TEST_F(ShotTest, BossHitDrawsInOrderAndSetsTheHeadFlight) {
  PlaceBoss(120, 90, 4);
  for (int i = 0; i < kSprayDraws; ++i)
    random.Add(0.5f);
  // Just below the boss's limit of 0.05, so the five draws of a drop come next.
  random.Add(0.04f);
  for (float r : {0.5f, 0.5f, 0.1f, 0.9f, 0.9f})
    random.Add(r);  // a grenade
  // The head's two speeds come last, so one draw too many or too few before them would change the
  // expected -2 and -10. They are drawn even though this hit leaves the boss with 19 energy.
  random.Add(0.25f);
  random.Add(0.75f);
  Fire(0, 120, 90);
  ResolveShot(t.game);
  EXPECT_EQ(s.pickupType, 2);
  EXPECT_EQ(s.pickupX, 120);
  EXPECT_EQ(s.pickupY, 90);
  EXPECT_EQ(s.bossHeadDx, -2);
  EXPECT_EQ(s.bossHeadDy, -10);
  EXPECT_EQ(random.draws(), kSprayDraws + 1 + 5 + 2);
}

struct DropChanceCase {
  Target target;
  float chance;
  bool drops;
};

void PrintTo(const DropChanceCase& c, std::ostream* os) {
  *os << Name(c.target) << " chance " << c.chance;
}

class DropChanceTest : public ShotTest, public ::testing::WithParamInterface<DropChanceCase> {};

// The spray uses up the first 40 numbers, so the scripted chance is the 41st draw.
TEST_P(DropChanceTest, PickupDropsBelowTheChance) {
  const DropChanceCase& c = GetParam();
  if (c.target == Target::kVillain) PlaceVillain(0, 100, 100, 4);
  if (c.target == Target::kBoss) PlaceBoss(100, 100, 4);
  for (int i = 0; i < kSprayDraws; ++i)
    random.Add(0.5f);
  random.Add(c.chance);
  Fire(1, 100, 100);
  ResolveShot(t.game);
  EXPECT_EQ(s.pickupType != 0, c.drops);
}

// The limits are 0.1 for a villain and 0.05 for the boss, and a number equal to the limit drops
// nothing. The boss's 0.05 would be enough for a villain, so mixing up the two limits would show.
INSTANTIATE_TEST_SUITE_P(
    Chances, DropChanceTest,
    ::testing::Values(DropChanceCase{.target = Target::kVillain, .chance = 0.099f, .drops = true},
                      DropChanceCase{.target = Target::kVillain, .chance = 0.1f, .drops = false},
                      DropChanceCase{.target = Target::kBoss, .chance = 0.049f, .drops = true},
                      DropChanceCase{.target = Target::kBoss, .chance = 0.05f, .drops = false}));

}  // namespace
}  // namespace purnakka
