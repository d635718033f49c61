#pragma once

#include "machine/task.h"

namespace purnakka {

struct Game;

// The screen before every level.
Task<> ShowLevelIntro(Game& game);

}  // namespace purnakka
