#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "host_input/bindings.h"
#include "host_input/input_event.h"

namespace purnakka {

// A game controller's axes, whatever reports them (its buttons are PadControl's first ones).
enum class PadAxis {
  kLeftX,   // -1 left .. 1 right
  kLeftY,   // -1 up .. 1 down
  kRightX,  // the same for the right stick
  kRightY,
  kLeftTrigger,   // 0 released .. 1 pulled
  kRightTrigger,  //
};

// Turns the game controllers into key presses, the same presses a keyboard makes
// (InputEvent::kPress with the neutral name of the key the game reads, marked as the pad's), so
// that the game, the key buffer and the recordings take them as keys. What a control gives is
// its action's key (PadBindings); the pad's pause gives P and then Enter: the title screen
// ignores P, play ignores Enter and the pause swallows it, so each screen gets its key.
//
// All pads are one input: a control held on two pads is held once, and only the latest control
// held on an aiming or firing action repeats, like a held key (after a delay, then steadily; a
// repeat is marked so that it never queues behind keys the game has not read yet). Times are in
// seconds on any steady clock; `pad` is any number that tells the pads apart.
class GamepadKeys {
 public:
  static constexpr double kRepeatDelay = 0.4;
  static constexpr double kRepeatInterval = 0.04;
  // A stick counts as pushed past kStickPushed and as back at rest below kStickReleased (as far
  // from the middle), so that a stick held near the edge does not chatter.
  static constexpr double kStickPushed = 0.35;
  static constexpr double kStickReleased = 0.25;
  // A pushed stick turns to another direction only while pushed out at least this far, and only
  // when the new axis is kStickTurnRatio times the old one (some 56 degrees, past the diagonal):
  // a stick held near a diagonal keeps its direction, and one falling back to the middle turns
  // nowhere on its way.
  static constexpr double kStickTurning = 0.6;
  static constexpr double kStickTurnRatio = 1.5;
  static constexpr double kTriggerPulled = 0.5;
  static constexpr double kTriggerReleased = 0.4;

  explicit GamepadKeys(PadBindings bindings = {});

  // A button (a PadControl from kA to kDpadRight) went down or up.
  void Button(int pad, PadControl button, bool down, double now, std::vector<InputEvent>& presses);
  // Kept until Settle: the axes of one poll move the stick together, so a stick let go from a
  // diagonal is not seen on one axis first.
  void Axis(int pad, PadAxis axis, double value);
  // After a poll's events: the sticks and triggers where their axes now are, then the repeat
  // that is due by `now`.
  void Settle(double now, std::vector<InputEvent>& presses);
  // The pad is gone: what it held is let go (the keys it gave are in the key buffer already).
  void Unplug(int pad);

 private:
  // Which of a stick's four directions it holds, if any.
  enum class Direction { kLeft, kRight, kUp, kDown };
  struct Stick {
    double x = 0, y = 0;
    std::optional<Direction> held;
  };
  struct Pad {
    std::array<Stick, 2> sticks;
    std::array<double, 2> triggers{};
    std::array<bool, kPadControlCount> holds{};
  };

  // One pad's control down or up; the merged input acts when the first pad takes it or the last
  // one lets it go.
  void Hold(Pad& pad, PadControl control, bool down, double now, std::vector<InputEvent>& presses);
  void SettleStick(Pad& pad, int stick, double now, std::vector<InputEvent>& presses);

  PadBindings bindings_;
  std::map<int, Pad> pads_;
  std::array<int, kPadControlCount> holders_{};  // how many pads hold each control
  std::optional<PadControl> repeating_;
  double nextRepeat_ = 0;
};

}  // namespace purnakka
