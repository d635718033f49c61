#pragma once

#include "machine/task.h"

namespace purnakka {

struct Game;

// Measures once, at start-up, how many passes of the calibration loop fit into one second.
void CalibrateSpeed(Game& game);
// Ends every moving frame: flip, calibrated delay, vertical retrace, clear the next page.
Task<> PresentFrame(Game& game);

}  // namespace purnakka
