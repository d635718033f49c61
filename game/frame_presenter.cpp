#include "game/frame_presenter.h"

#include <cmath>

#include "game/game.h"
#include "machine/rounding.h"

namespace purnakka {

void CalibrateSpeed(Game& game) {
  GameState& s = game.state;
  Platform& machine = game.platform;
  s.speedCalibration = 0;
  const float t0 = machine.PacingClock();
  for (;;) {
    float reading = machine.PacingClock();
    // The clock returns to 0 at midnight; count on across it so the second still ends.
    if (reading < t0) reading += 86400.0f;
    if (!(reading < t0 + 1)) break;
    s.speedCalibration += 0.05f;
    machine.BusyPass();
  }
}

Task<> PresentFrame(Game& game) {
  GameState& s = game.state;
  Platform& machine = game.platform;
  const int shown = RoundHalfEven(s.shownPage);
  machine.FlipPages(shown, 1 - shown);
  s.shownPage += 1;
  if (s.shownPage > 1) s.shownPage = 0;
  // The delay loop's counter runs from 0 in steps of 1 while it is not above the figure.
  const float passes = s.speedCalibration >= 0 ? std::floor(s.speedCalibration) + 1 : 0;
  machine.BusyDelay(passes);
  co_await machine.WaitForRetrace();
  machine.display().Clear();
}

}  // namespace purnakka
