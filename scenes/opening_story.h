#pragma once

#include "machine/task.h"

namespace purnakka {

struct Game;

// The maker's banner and the story, once at start-up.
Task<> ShowOpeningStory(Game& game);

}  // namespace purnakka
