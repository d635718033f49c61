#pragma once

#include <string_view>
#include <vector>

#include "host_input/input_event.h"

namespace purnakka {

// A game controller's controls that the game uses, whatever reports them.
enum class PadButton {
  kA,
  kX,
  kY,
  kLeftShoulder,
  kRightShoulder,
  kStart,
  kBack,
  kDpadLeft,
  kDpadRight,
  kDpadUp,
  kDpadDown,
};
enum class PadAxis {
  kLeftX,         // -1 left .. 1 right
  kLeftY,         // -1 up .. 1 down
  kRightTrigger,  // 0 released .. 1 pulled
};

// Turns one controller into key presses, the same presses a keyboard makes (InputEvent::kPress
// with a neutral key name, marked as the pad's), so that the game, the key buffer and the
// recordings take them as keys. The d-pad and the left stick aim as the arrows, A and the right
// trigger fire, X, Y and the shoulders choose the weapons 1 to 4, Back is Escape, Start pauses
// in play and asks for the password on the title screen.
//
// Aiming and firing held down repeat like a held key (after a delay, then steadily; only the
// latest held control repeats, as on a keyboard). Times are in seconds on any steady clock.
class GamepadKeys {
 public:
  static constexpr double kRepeatDelay = 0.4;
  static constexpr double kRepeatInterval = 0.04;
  // The stick counts as pushed past kStickPushed and as back at rest below kStickReleased, so
  // a stick held near the edge does not chatter.
  static constexpr double kStickPushed = 0.35;
  static constexpr double kStickReleased = 0.25;
  static constexpr double kTriggerPulled = 0.5;
  static constexpr double kTriggerReleased = 0.4;

  void Button(PadButton button, bool down, double now, std::vector<InputEvent>& presses);
  void Axis(PadAxis axis, double value, double now, std::vector<InputEvent>& presses);
  // The repeats of the held control that are due by `now`.
  void Repeat(double now, std::vector<InputEvent>& presses);

 private:
  // Where a press comes from, so that its release stops its repeat.
  enum class Source { kNone, kButtonA, kTrigger, kDpad, kStick };
  void Press(Source source, std::string_view name, double now, std::vector<InputEvent>& presses);
  void Release(Source source);
  void StickMoved(double now, std::vector<InputEvent>& presses);

  Source repeating_ = Source::kNone;
  std::string_view repeatName_;
  double nextRepeat_ = 0;
  double stickX_ = 0, stickY_ = 0;
  std::string_view stickDirection_;  // the arrow the stick holds; empty at rest
  bool triggerPulled_ = false;
};

}  // namespace purnakka
