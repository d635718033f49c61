#pragma once

#include "machine/task.h"

namespace purnakka {

struct Game;

// The scene after a won game.
Task<> ShowEnding(Game& game);

}  // namespace purnakka
