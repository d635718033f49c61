#pragma once

#include "machine/task.h"

namespace purnakka {

struct Game;

// The screen before every boss fight.
Task<> ShowBossIntro(Game& game);

}  // namespace purnakka
