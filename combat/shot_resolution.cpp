#include "combat/shot_resolution.h"

#include "combat/pickups.h"
#include "combat/shells_and_blood.h"
#include "game/game.h"
#include "game/weapon_numbers.h"
#include "machine/rounding.h"

namespace purnakka {
namespace {

constexpr float kVillainDropChance = 0.1f;
constexpr float kBossDropChance = 0.05f;

// Guns do 1 + weapon; the grenade does 6, not 4.
float Damage(float w) {
  return w < weapon::kGrenade ? 1 + w : 6;
}
float Recoil(float w) {
  return -(6 + 4 * w);
}

// Smaller, farther targets are worth more; the size is the one before the hit.
void AddScore(GameState& s, float worth) {
  s.score += static_cast<float>(RoundHalfEven(worth));
}

bool HitsVillain(const GameState& s, int i, float w) {
  return VillainHitArea(w, s.enemySize[i]).Holds(s.enemyX[i], s.enemyY[i], s.aimX, s.aimY);
}

bool HitsProjectile(const GameState& s, int i, float w) {
  return ProjectileHitArea(w, s.projectileSize[i])
      .Holds(s.projectileX[i], s.projectileY[i], s.aimX, s.aimY);
}

bool HitsBoss(const GameState& s, float w) {
  return BossHitArea(w, s.bossSize).Holds(s.bossX, s.bossY, s.aimX, s.aimY);
}

// The hit itself does not kill: the villain's own update sees the health and counts the kill.
void HitVillain(Game& game, int i, float w) {
  GameState& s = game.state;
  AddScore(s, 32 - s.enemySize[i]);
  s.enemyHealth[i] -= Damage(w);
  s.enemyDy[i] = Recoil(w);
  s.enemySize[i] *= 0.3f;
  SprayBlood(game, s.aimX, s.aimY);
  // The chance is drawn even while a pickup is falling.
  const float r = game.platform.Random();
  if (s.pickupType == pickup::kNone && r < kVillainDropChance)
    DropPickup(game, s.enemyX[i], s.enemyY[i]);
}

void HitBoss(Game& game, float w) {
  GameState& s = game.state;
  Platform& machine = game.platform;
  AddScore(s, 32 - s.bossSize);
  s.bossEnergy -= Damage(w);
  s.bossDy = Recoil(w);
  s.bossSize *= 0.3f;
  SprayBlood(game, s.aimX, s.aimY);
  const float r = machine.Random();
  if (s.pickupType == pickup::kNone && r < kBossDropChance) DropPickup(game, s.bossX, s.bossY);
  // Every hit sets the head's flight anew, so the killing hit decides it.
  const float r1 = machine.Random();
  const float r2 = machine.Random();
  s.bossHeadDx = 8 * r1 - 4;
  s.bossHeadDy = -4 - 8 * r2;
}

}  // namespace

HitArea VillainHitArea(float w, float size) {
  return {(2 * w + 3) * size, (2 * w + 5) * size, (2 * w + 3) * size};
}

HitArea BossHitArea(float w, float size) {
  return {(2 * w + 3) * size, (2 * w + 13) * size, (2 * w + 3) * size};
}

HitArea ProjectileHitArea(float w, float size) {
  const float half = (2 * w + 8) * size;
  return {half, half, half};
}

void ResolveShot(Game& game) {
  GameState& s = game.state;
  float hitThisShot = 0;
  const float w = s.firingWeapon;
  // Firing has just stored the cooldown; it is counted down only after this routine.
  const bool fresh = s.fireCooldown == CooldownAfterFiring(w);
  // In a boss fight the villain slots are still tested, as level set-up left them.
  for (int i = 0; i <= s.episode && i < kVillainSlots; ++i) {
    if (fresh && HitsVillain(s, i, w)) {
      hitThisShot = 1;
      HitVillain(game, i, w);
    }
    if (fresh && s.projectileActive[i] == 1 && HitsProjectile(s, i, w)) {
      AddScore(s, 10 - s.projectileSize[i]);
      hitThisShot = 1;
      s.projectileActive[i] = 0;
    }
  }
  if (s.bossEnergy > 0 && fresh && HitsBoss(s, w)) {
    hitThisShot = 1;
    HitBoss(game, w);
  }
  // One shot counts once toward the hits, however many targets it struck.
  s.shotsHit += hitThisShot;
}

}  // namespace purnakka
