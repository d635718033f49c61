#pragma once

#include <string>

#include "combat/shot_resolution.h"
#include "host_input/input_source.h"

namespace purnakka {

struct GameState;

// Plays in place of the keyboard by reading the game state, one key a frame as a player would:
// it starts games on the title screen, picks the target that is closest to striking (villain,
// fireball or boss), takes the weapon that suits it, steers the crosshair with a two-step look
// ahead and fires when the next step lands in the target's hit area, and types a name for a new
// record. An attract mode to watch, and with --record a way to make whole-game input scripts.
class Autopilot final : public InputSource {
 public:
  // After `games` games (0: no end) it leaves the title screen with Escape. With a password
  // (code-page-437 text) it starts each game through the password prompt.
  explicit Autopilot(const GameState& state, int games = 0, std::string password = {})
      : state_(state), games_(games), password_(std::move(password)) {}
  void Pump(std::int64_t frame, bool waiting, std::vector<InputEvent>& events) override;
  bool Exhausted() const override { return false; }
  bool KeepsRecordFile() const override { return true; }

  enum class Kind { kNone, kVillain, kFireball, kBoss };
  struct Target {
    Kind kind = Kind::kNone;
    int slot = 0;
    float priority = 0;
  };
  // The target to deal with now, and where it will stand after `frames` more frames.
  Target ChooseTarget() const;
  // The key to press this frame in play; empty for none.
  std::string PlayKey() const;

 private:
  struct Zone {
    float x, y;  // the centre the hit test measures from
    HitArea area;
    bool Holds(float px, float py) const { return area.Holds(x, y, px, py); }
  };
  Zone ZoneOf(const Target& t, int weapon, int frames) const;
  int WeaponFor(const Target& t) const;

  const GameState& state_;
  int games_;
  std::string password_;
  bool passwordAsked_ = false;  // Enter pressed on the title screen, the prompt not yet answered
  int gamesStarted_ = 0;
  float lastTitleTimer_ = 0;  // the timer rests at 0 until the first title screen
  bool wasInTitle_ = false;
};

}  // namespace purnakka
