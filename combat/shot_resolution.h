#pragma once

namespace purnakka {

struct Game;

// What the shot or grenade of this frame hits, and what that does.
// Once per frame, from HandleKeys.
void ResolveShot(Game& game);

}  // namespace purnakka
