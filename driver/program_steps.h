#pragma once

#include "machine/task.h"
#include "platform/platform.h"

namespace purnakka {

struct Game;

// The whole program as a step that its host calls: each call ends the wait the game stopped at
// (its time has come) and runs the game to its next wait, a presented frame's retrace, a look for
// a key, the host's turn or the program's end, and says which. The host keeps the time between
// calls: a headless run calls again at once, a window or a page when the wait's time has come.
class ProgramSteps {
 public:
  explicit ProgramSteps(Game& game);
  const Wait& Step();

 private:
  Game& game_;
  Task<> program_;
};

}  // namespace purnakka
