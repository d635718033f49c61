#include "combat/autopilot.h"

#include <algorithm>
#include <cmath>

#include "game/game_rules.h"
#include "game/game_state.h"
#include "game/weapon_numbers.h"
#include "host_input/key_table.h"
#include "machine/float_math.h"

namespace purnakka {
namespace {

constexpr float kStep = 8;  // the crosshair's glide per frame
// The autopilot counts weapons in whole numbers, as it indexes its keys with them.
constexpr int kUzi = static_cast<int>(weapon::kUzi);
constexpr int kRevolver = static_cast<int>(weapon::kRevolver);
constexpr int kShotgun = static_cast<int>(weapon::kShotgun);
constexpr int kGrenade = static_cast<int>(weapon::kGrenade);

float Clamp(float v, float low, float high) {
  return std::min(std::max(v, low), high);
}

// Frames until something growing by `growth` a frame passes `limit`.
float FramesToReach(float size, float limit, float growth) {
  if (size <= 0) return 1000;
  if (size >= limit) return 0;
  return Log(limit / size) / Log(growth);
}

// A hopping body `frames` frames on: gravity 1, side walls, resting on the ground line.
void Predict(float x, float y, float dx, float dy, float ground, int frames, float& px, float& py) {
  px = x;
  py = y;
  for (int i = 0; i < frames; ++i) {
    dy += 1;
    px += dx;
    py += dy;
    if (px < 0 || px > 319) {
      px = Clamp(px, 0, 319);
      dx = -dx;
    }
    if (py >= ground) {
      py = ground;
      dy = -11;  // a new hop starts at random; its mean speed
    }
  }
}

}  // namespace

Autopilot::Zone Autopilot::ZoneOf(const Target& t, int w, int frames) const {
  const GameState& s = state_;
  const auto k = static_cast<float>(w);
  Zone z{};
  switch (t.kind) {
    case Kind::kVillain: {
      const float size = s.enemySize[t.slot];
      Predict(s.enemyX[t.slot], s.enemyY[t.slot], s.enemyDx[t.slot], s.enemyDy[t.slot], 150, frames,
              z.x, z.y);
      z.area = VillainHitArea(k, size);
      break;
    }
    case Kind::kBoss: {
      const float size = s.bossSize;
      Predict(s.bossX, s.bossY, s.bossDx, s.bossDy, 200, frames, z.x, z.y);
      z.area = BossHitArea(k, size);
      break;
    }
    case Kind::kFireball:
      z = {s.projectileX[t.slot], s.projectileY[t.slot],
           ProjectileHitArea(k, s.projectileSize[t.slot])};
      break;
    case Kind::kNone:
      break;
  }
  return z;
}

Autopilot::Target Autopilot::ChooseTarget() const {
  const GameState& s = state_;
  Target best;
  const int slots = static_cast<int>(Clamp(s.episode, 0, 2));
  auto consider = [&](Kind kind, int slot, float x, float y, float damage, float framesLeft) {
    const float travel = Hypot(x - s.aimX, y - s.aimY) / kStep;
    const float priority = damage / (framesLeft + 0.5f * travel + 1);
    if (priority > best.priority) best = {kind, slot, priority};
  };
  for (int i = 0; i <= slots; ++i) {
    if (s.projectileActive[i] > 0) {
      consider(Kind::kFireball, i, s.projectileX[i], s.projectileY[i], 1,
               FramesToReach(s.projectileSize[i], 10, 1.1f));
    }
    if (s.enemiesLeft <= 0 || s.enemyHealth[i] <= 0) continue;
    const float growth =
        s.enemyType[i] == villain::kKoipi ? 1.04f + 0.06f * s.level : 1.02f + 0.03f * s.level;
    consider(Kind::kVillain, i, s.enemyX[i], s.enemyY[i], 2,
             FramesToReach(s.enemySize[i], 32, growth));
  }
  if (s.bossEnergy > 0) {
    consider(Kind::kBoss, 0, s.bossX, s.bossY - 5 * s.bossSize, 5,
             FramesToReach(s.bossSize, 24, 1.05f));
  }
  return best;
}

int Autopilot::WeaponFor(const Target& t) const {
  const GameState& s = state_;
  switch (t.kind) {
    case Kind::kBoss:
      // A grenade holds the hand for 50 frames: only when the boss is about to strike.
      if (s.grenades > 0 && FramesToReach(s.bossSize, 24, 1.05f) < 6) return kGrenade;
      return s.hasUzi > 0 ? kUzi : kRevolver;
    case Kind::kVillain:
      if (s.grenades > 0 && FramesToReach(s.enemySize[t.slot], 32, 1.05f) < 8) return kGrenade;
      // The uzi fires every five frames, fast enough even for the quickest growers; the
      // shotgun's three points kill most villains with one shot.
      if (s.hasUzi > 0) return kUzi;
      return s.hasShotgun > 0 ? kShotgun : kRevolver;
    default:
      return static_cast<int>(s.weapon);
  }
}

std::string Autopilot::PlayKey() const {
  const GameState& s = state_;
  if (s.health <= 0) return {};
  const Target target = ChooseTarget();
  if (target.kind == Kind::kNone) return {};
  const int wanted = WeaponFor(target);
  if (s.weapon != static_cast<float>(wanted)) {
    static const char* kWeaponKeys[] = {"2", "1", "3", "4"};
    return kWeaponKeys[wanted];
  }
  const int inHand = static_cast<int>(s.firingWeapon);
  // The key pressed now is read in the next frame, after the target's next move; the shot is
  // tested where the crosshair is after that frame's step.
  const Zone next = ZoneOf(target, inHand, 1);
  const float nextX = Clamp(s.aimX + kStep * s.aimDx, 0, 319);
  const float nextY = Clamp(s.aimY + kStep * s.aimDy, 0, 199);
  if (s.fireCooldown == 0 && inHand == wanted && next.Holds(nextX, nextY))
    return std::string(kKeySpace);

  // Otherwise turn (or keep going) so that the step after next lands as near the target as can be.
  const Zone after = ZoneOf(target, inHand, 2);
  struct Turn {
    float dx, dy;
    std::string_view key;
  };
  const Turn turns[] = {{s.aimDx, s.aimDy, {}},
                        {-1, 0, kKeyLeft},
                        {1, 0, kKeyRight},
                        {0, -1, kKeyUp},
                        {0, 1, kKeyDown}};
  const Turn* best = nullptr;
  float bestDistance = 1e30f;
  for (const Turn& turn : turns) {
    const float x1 = Clamp(s.aimX + kStep * turn.dx, 0, 319);
    const float y1 = Clamp(s.aimY + kStep * turn.dy, 0, 199);
    const float x2 = Clamp(x1 + kStep * turn.dx, 0, 319);
    const float y2 = Clamp(y1 + kStep * turn.dy, 0, 199);
    const float centreY = after.y + (after.area.below - after.area.above) / 2;
    float distance = Hypot(x2 - after.x, y2 - centreY);
    if (after.Holds(x2, y2)) distance -= 1000;  // a step that can be followed by a hit
    if (distance < bestDistance - 0.01f) {
      bestDistance = distance;
      best = &turn;
    }
  }
  return best ? std::string(best->key) : std::string();
}

void Autopilot::Pump(std::int64_t /*frame*/, bool waiting, std::vector<InputEvent>& events) {
  if (waiting) {
    // Only the prompts wait on the autopilot: its password, or its name for a new record.
    events.push_back({InputEvent::Kind::kLine, passwordAsked_ ? password_ : "Autopilot", 0});
    passwordAsked_ = false;
    return;
  }
  const GameState& s = state_;
  // The title screen counts its frames: a changing timer means it is on view.
  const bool inTitle = s.titleTimer != lastTitleTimer_;
  lastTitleTimer_ = s.titleTimer;
  if (inTitle) {
    if (!wasInTitle_) {
      wasInTitle_ = true;
      const bool done = games_ > 0 && gamesStarted_ >= games_;
      if (!done) ++gamesStarted_;
      passwordAsked_ = !done && !password_.empty();
      events.push_back({InputEvent::Kind::kKey,
                        std::string(done             ? kKeyEscape
                                    : passwordAsked_ ? kKeyEnter
                                                     : kKeySpace),
                        0});
    }
    return;
  }
  wasInTitle_ = false;
  const std::string key = PlayKey();
  if (!key.empty()) events.push_back({InputEvent::Kind::kKey, key, 0});
}

}  // namespace purnakka
