#pragma once

namespace purnakka {

struct Game;

// The area around a target's centre in which a shot of a weapon hits it; every test is strict (a
// point exactly on an edge misses, and a size of 0 leaves no room).
struct HitArea {
  float halfWidth, above, below;
  bool Holds(float centreX, float centreY, float x, float y) const {
    return centreX - halfWidth < x && x < centreX + halfWidth && centreY - above < y &&
           y < centreY + below;
  }
};
// For weapon w and the target's size. The boss's area reaches far higher: its head is drawn
// above its body.
HitArea VillainHitArea(float w, float size);
HitArea BossHitArea(float w, float size);
HitArea ProjectileHitArea(float w, float size);

// What the shot or grenade of this frame hits, and what that does.
// Once per frame, from HandleKeys; out of line, like DrawArena.
[[gnu::noinline]] void ResolveShot(Game& game);

}  // namespace purnakka
