#pragma once

#include "platform/platform.h"

namespace purnakka {

// When a host that runs in real time (the window, the page) calls the game's step. A presented
// frame's page comes into view at its retrace; the step that draws the frame after it is run as
// late before that frame's own retrace as the host can, so that the keys pressed meanwhile count
// for it and a key reaches the picture within one frame. Only the moment of the call moves: the
// machine keeps its own clock, so the frames and their modelled times stay the same.
class StepPacer {
 public:
  // After each step, with the wait it stopped at.
  void Stepped(const Wait& wait);
  // The host came back to that wait late (Platform::Oversleep).
  void Overslept(double seconds) { last_.wake += seconds; }
  // The machine's time at which the next step's frame is due: the retrace its wait will ask
  // for, foreseen from the last two when both were retrace waits (every frame's delay is the
  // same), else the wait's own time, which is when the next step must run at the latest.
  double NextFrameDue() const;

 private:
  Wait last_;
  double period_ = 0;  // between the last two retrace waits; 0 unless the last two were
};

}  // namespace purnakka
