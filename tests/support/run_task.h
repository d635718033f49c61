#pragma once

#include <utility>

#include "machine/task.h"
#include "platform/platform.h"

namespace purnakka::testing {

// The program ended while a test ran one of the game's routines (the title screen's Escape, a
// fatal error, a closed window, a script's end in the pause): what the host's step would give.
struct ProgramEnd {
  int status = 0;
};

// Runs a routine of the game as the host's steps would: each wait ended as it is reached (the
// machine's clock goes to its time), until the routine returns, and gives its result; throws
// ProgramEnd when the program ends in it.
template <typename T>
T Await(Platform& machine, Task<T> task) {
  co::coroutine_handle<> next = task.handle();
  for (;;) {
    next.resume();
    if (task.done()) return task.Result();
    if (machine.wait().kind == Wait::Kind::kEnd) throw ProgramEnd{machine.wait().status};
    next = machine.EndWait();
    if (!next) throw ProgramEnd{machine.wait().status};
  }
}

// One of the platform's waits alone (WaitForRetrace, IdleWait, SetDisplayMode), run the same way.
template <typename Awaitable>
requires requires(Awaitable a) {
  a.await_ready();
}
auto Await(Platform& machine, Awaitable waiting) {
  using Result = decltype(waiting.await_resume());
  auto routine = [](Awaitable w) -> Task<Result> { co_return co_await w; };
  return Await(machine, routine(std::move(waiting)));
}

}  // namespace purnakka::testing
