#pragma once

#include <string>

#include "platform/input_source.h"

namespace purnakka {

struct GameState;

// Plays in place of the keyboard by reading the game state, one key a frame as a player would:
// it starts games on the title screen, steers the crosshair to the most pressing target (the
// villain, fireball or boss nearest to striking), picks the best weapon it owns, fires when the
// next crosshair step lands in the target's hit area, and types a name for a new record. An
// attract mode to watch, and with --record a way to make whole-game input scripts.
class Autopilot final : public InputSource {
 public:
  // After `games` games (0: no end) it leaves the title screen with Escape.
  explicit Autopilot(const GameState& state, int games = 0) : state_(state), games_(games) {}
  void Pump(long frame, bool waiting, std::vector<InputEvent>& events) override;
  bool Exhausted() const override { return false; }

 private:
  struct Target {
    float x = 0, y = 0;      // where to aim, as the target will stand when the key is read
    float halfWidth = 0;     // hit area around it for the weapon in hand
    float above = 0, below = 0;
    float urgency = -1;      // how close the target is to striking, 1 = now
  };
  Target ChooseTarget(int weapon) const;
  std::string PlayKey() const;

  const GameState& state_;
  int games_;
  int gamesStarted_ = 0;
  float lastTitleTimer_ = -1;
  bool wasInTitle_ = false;
};

}  // namespace purnakka
