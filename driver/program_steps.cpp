#include "driver/program_steps.h"

#include "driver/game_driver.h"
#include "game/game.h"

namespace purnakka {

ProgramSteps::ProgramSteps(Game& game) : game_(game), program_(RunProgram(game)) {}

const Wait& ProgramSteps::Step() {
  Platform& machine = game_.platform;
  const Wait& wait = machine.wait();
  co::coroutine_handle<> next;
  if (wait.kind == Wait::Kind::kStart) {
    next = program_.handle();
  } else if (wait.kind != Wait::Kind::kEnd) {
    next = machine.EndWait();
  }
  if (next) next.resume();
  // The program's routines end only at its end, so a finished one has failed: its fault goes on
  // to the host.
  if (program_.done()) program_.Result();
  return machine.wait();
}

}  // namespace purnakka
