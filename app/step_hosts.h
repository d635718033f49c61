#pragma once

#include "driver/program_steps.h"
#include "platform/backend.h"
#include "platform/platform.h"

namespace purnakka {

// The desktop's hosts of the program's steps: they call the step until the program ends and give
// the end's status.
// A headless run: every step at once, the machine's clock its own.
int RunAtOnce(ProgramSteps& steps);
// A window: each presented frame's page shown at its retrace on the backend's clock, and each
// step run as late before its own frame's retrace as is safe (StepPacer).
int RunInRealTime(ProgramSteps& steps, Platform& machine, Backend& clock);

}  // namespace purnakka
