#pragma once

#include "platform/input_source.h"

namespace purnakka {

struct GameState;

// Plays in place of the keyboard by reading the game state: an attract mode to watch, and a
// way to make whole-game input scripts with --record.
class Autopilot final : public InputSource {
 public:
  explicit Autopilot(const GameState& state) : state_(state) {}
  void Pump(long frame, bool waiting, std::vector<InputEvent>& events) override;
  bool Exhausted() const override { return false; }

 private:
  const GameState& state_;
};

}  // namespace purnakka
