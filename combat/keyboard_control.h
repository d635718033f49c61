#pragma once

#include "machine/task.h"

namespace purnakka {

struct Game;

// Reads the key of the frame, aims and fires, then runs the weapon effects, the shot,
// the cooldown, the blood and the shake decay.
// Once per level and boss frame.
Task<> HandleKeys(Game& game);
// The pause: returns when "P" or "p" arrives.
Task<> WaitForPauseKey(Game& game);

}  // namespace purnakka
