#pragma once

#include <cstdint>
#include <vector>

#include "host_input/input_event.h"

namespace purnakka {

// A source of keys other than the keyboard: a recorded script, or the autopilot.
class InputSource {
 public:
  virtual ~InputSource() = default;

  // Called after every presented frame (frame = frames presented so far) and on every poll of a
  // wait in which no frame is presented (waiting = true: the game waits for a key or a line).
  // Appends the events due now.
  virtual void Pump(std::int64_t frame, bool waiting, std::vector<InputEvent>& events) = 0;
  // The next recorded reading of the game's clock, if the source has one.
  virtual bool TakeClock(float& /*value*/) { return false; }
  // True once no key or line will ever come again.
  virtual bool Exhausted() const = 0;
  // A fixed random seed that the source brings along (a recording's), if any.
  virtual bool HasSeed() const { return false; }
  virtual unsigned Seed() const { return 0; }
  // True for a source that plays for show (the autopilot): its games leave the player's record
  // file as it was. A recording played back is not one, whoever made it.
  virtual bool KeepsRecordFile() const { return false; }
};

}  // namespace purnakka
