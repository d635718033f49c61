#include "combat/autopilot.h"

#include <algorithm>
#include <cmath>

#include "game/game_state.h"

namespace purnakka {
namespace {

constexpr float kStep = 8;  // the crosshair's glide per frame

const std::string kLeft("\0K", 2), kRight("\0M", 2), kUp("\0H", 2), kDown("\0P", 2);

float Clamp(float v, float low, float high) { return std::min(std::max(v, low), high); }

}  // namespace

Autopilot::Target Autopilot::ChooseTarget(int w) const {
  const GameState& s = state_;
  Target best;
  auto consider = [&](const Target& t) {
    if (t.urgency > best.urgency) best = t;
  };
  const float wide = static_cast<float>(2 * w + 3);
  const int slots = static_cast<int>(std::min(s.episode, 2.0f));
  for (int i = 0; i <= slots; ++i) {
    if (s.projectileActive[i] > 0) {
      const float p = s.projectileSize[i] * 1.1f;  // grown once more before the key is read
      const float reach = static_cast<float>(2 * w + 8) * p;
      consider({s.projectileX[i], s.projectileY[i], reach, reach, reach, p / 10});
    }
    if (s.bossEnergy > 0) continue;  // in a boss fight the slots hold only fireballs
    if (s.enemyHealth[i] <= 0) continue;
    const float size = s.enemySize[i];
    // Where the villain will be after its next move, when the key is read.
    const float x = s.enemyX[i] + s.enemyDx[i];
    const float y = std::min(s.enemyY[i] + s.enemyDy[i] + 1, 150.0f);
    consider({x, y - size, wide * size, static_cast<float>(2 * w + 5) * size,
              static_cast<float>(2 * w + 3) * size, size / 32});
  }
  if (s.bossEnergy > 0) {
    const float size = s.bossSize;
    const float x = s.bossX + s.bossDx;
    const float y = std::min(s.bossY + s.bossDy + 1, 200.0f);
    consider({x, y - 5 * size, wide * size, static_cast<float>(2 * w + 13) * size,
              static_cast<float>(2 * w + 3) * size, std::max(size / 24, 0.3f)});
  }
  return best;
}

std::string Autopilot::PlayKey() const {
  const GameState& s = state_;
  if (s.health <= 0) return {};
  // The best gun owned; a grenade when something is about to strike.
  int wanted = s.hasShotgun > 0 ? 2 : s.hasUzi > 0 ? 0 : 1;
  const Target threat = ChooseTarget(wanted);
  if (s.grenades > 0 && threat.urgency > 0.8f) wanted = 3;
  if (s.weapon != static_cast<float>(wanted) && s.fireCooldown <= 1) {
    static const char* kWeaponKeys[] = {"2", "1", "3", "4"};
    return kWeaponKeys[wanted];
  }
  const int inHand = static_cast<int>(s.firingWeapon);
  const Target t = ChooseTarget(inHand);
  if (t.urgency < 0) return {};
  // Where the crosshair will be after its next step, which is where the shot is tested.
  const float nextX = Clamp(s.aimX + kStep * s.aimDx, 0, 319);
  const float nextY = Clamp(s.aimY + kStep * s.aimDy, 0, 199);
  const bool inside = std::fabs(nextX - t.x) < t.halfWidth && nextY > t.y - t.above &&
                      nextY < t.y + t.below;
  if (inside && s.fireCooldown == 0 && inHand == static_cast<int>(s.weapon)) return " ";
  const float dx = t.x - s.aimX, dy = t.y - s.aimY;
  if (std::fabs(dx) >= std::fabs(dy)) return dx < 0 ? kLeft : kRight;
  return dy < 0 ? kUp : kDown;
}

void Autopilot::Pump(long /*frame*/, bool waiting, std::vector<InputEvent>& events) {
  if (waiting) {
    // Only the name prompt of a new record waits on the autopilot.
    events.push_back({InputEvent::Kind::kLine, "Autopilot", 0});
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
      events.push_back({InputEvent::Kind::kKey, done ? "\x1b" : " ", 0});
    }
    return;
  }
  wasInTitle_ = false;
  const std::string key = PlayKey();
  if (!key.empty()) events.push_back({InputEvent::Kind::kKey, key, 0});
}

}  // namespace purnakka
