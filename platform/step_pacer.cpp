/*
 * Extrapolates the next frame's due time from the gap between consecutive retrace waits.
 */
#include "platform/step_pacer.h"

namespace purnakka {

void StepPacer::Stepped(const Wait& wait) {
  const bool frames = wait.kind == Wait::Kind::kRetrace && last_.kind == Wait::Kind::kRetrace;
  period_ = frames && wait.wake > last_.wake ? wait.wake - last_.wake : 0;
  // Overwritten last, because the period above is measured from the previous wait.
  last_ = wait;
}

double StepPacer::NextFrameDue() const {
  return last_.wake + period_;
}

}  // namespace purnakka
