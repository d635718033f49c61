#include "app/step_hosts.h"

#include <algorithm>

#include "platform/step_pacer.h"

namespace purnakka {
namespace {

// How long before its frame's retrace a step is run in a window: more than the step and the
// showing of its page take, with the sleep's own lateness.
constexpr double kStepLead = 0.002;
// A host this late (a stopped process, a dialog that waited for the player) takes the machine's
// clock on to now, as a real clock would have gone on, instead of running the frames it missed
// all at once.
constexpr double kFallenBehind = 0.25;
// A wait for the host itself looks again this soon.
constexpr double kHostLook = 0.001;

}  // namespace

int RunAtOnce(ProgramSteps& steps) {
  for (;;) {
    const Wait& wait = steps.Step();
    if (wait.kind == Wait::Kind::kEnd) return wait.status;
  }
}

int RunInRealTime(ProgramSteps& steps, Platform& machine, Backend& clock) {
  StepPacer pacer;
  double offset = clock.Now();  // the machine's time 0 on the backend's clock
  const auto sleepUntil = [&](double machineTime) {
    const double due = machineTime + offset;
    const double now = clock.Now();
    if (now > due + kFallenBehind) {
      machine.Oversleep(now - due);
      pacer.Overslept(now - due);
    } else {
      clock.SleepUntil(due);
    }
  };
  for (;;) {
    const Wait& wait = steps.Step();
    switch (wait.kind) {
      case Wait::Kind::kEnd:
        return wait.status;
      case Wait::Kind::kRetrace:
        pacer.Stepped(wait);
        sleepUntil(wait.wake);
        machine.Present(clock.Now() - offset);
        sleepUntil(std::max(wait.wake, pacer.NextFrameDue() - kStepLead));
        break;
      case Wait::Kind::kHost:
        clock.SleepUntil(clock.Now() + kHostLook);
        break;
      case Wait::Kind::kStart:
      case Wait::Kind::kIdle:
        pacer.Stepped(wait);
        sleepUntil(wait.wake);
        break;
    }
  }
}

}  // namespace purnakka
