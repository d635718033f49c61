#include "host_input/gamepad_keys.h"

#include <cmath>
#include <string>

namespace purnakka {
namespace {

// The controls of a stick's directions, left stick first, in the order of Direction.
constexpr PadControl kStickControls[2][4] = {
    {PadControl::kLeftStickLeft, PadControl::kLeftStickRight, PadControl::kLeftStickUp,
     PadControl::kLeftStickDown},
    {PadControl::kRightStickLeft, PadControl::kRightStickRight, PadControl::kRightStickUp,
     PadControl::kRightStickDown},
};
constexpr PadControl kTriggerControls[2] = {PadControl::kLeftTrigger, PadControl::kRightTrigger};

void Push(std::string_view name, bool repeat, std::vector<InputEvent>& presses) {
  InputEvent press{InputEvent::Kind::kPress, std::string(name), 0};
  press.fromPad = true;
  press.repeat = repeat;
  presses.push_back(std::move(press));
}

}  // namespace

GamepadKeys::GamepadKeys(PadBindings bindings) : bindings_(std::move(bindings)) {}

void GamepadKeys::Hold(Pad& pad, PadControl control, bool down, double now,
                       std::vector<InputEvent>& presses) {
  const int c = static_cast<int>(control);
  if (pad.holds[c] == down) return;
  pad.holds[c] = down;
  if (!down) {
    if (--holders_[c] == 0 && repeating_ == control) repeating_.reset();
    return;
  }
  if (++holders_[c] > 1) return;  // another pad holds it already: still one held control
  const std::optional<GameAction> action = bindings_.ActionOf(control);
  if (!action) return;
  const GameActionInfo& info = InfoOf(*action);
  Push(info.key, false, presses);
  // Start is P in play and Enter on the title screen, and the pad cannot tell which screen is
  // up. The title ignores P, play ignores Enter, and the pause that P begins swallows every key
  // but P: so the pause gives P and then Enter, and each screen acts on the one it reads. Enter
  // first would open the password prompt and type the P into it.
  if (*action == GameAction::kPause) Push(InfoOf(GameAction::kPassword).key, false, presses);
  if (info.repeats) {
    repeating_ = control;
    nextRepeat_ = now + kRepeatDelay;
  }
}

void GamepadKeys::Button(int pad, PadControl button, bool down, double now,
                         std::vector<InputEvent>& presses) {
  Hold(pads_[pad], button, down, now, presses);
}

void GamepadKeys::Axis(int pad, PadAxis axis, double value) {
  Pad& p = pads_[pad];
  switch (axis) {
    case PadAxis::kLeftX:
      p.sticks[0].x = value;
      break;
    case PadAxis::kLeftY:
      p.sticks[0].y = value;
      break;
    case PadAxis::kRightX:
      p.sticks[1].x = value;
      break;
    case PadAxis::kRightY:
      p.sticks[1].y = value;
      break;
    case PadAxis::kLeftTrigger:
      p.triggers[0] = value;
      break;
    case PadAxis::kRightTrigger:
      p.triggers[1] = value;
      break;
  }
}

void GamepadKeys::SettleStick(Pad& pad, int stick, double now, std::vector<InputEvent>& presses) {
  Stick& s = pad.sticks[stick];
  const double length = std::hypot(s.x, s.y);
  const bool verticalStronger = std::fabs(s.x) < std::fabs(s.y);
  const Direction strongest = !verticalStronger ? (s.x < 0 ? Direction::kLeft : Direction::kRight)
                                                : (s.y < 0 ? Direction::kUp : Direction::kDown);
  std::optional<Direction> next = s.held;
  if (!s.held) {
    if (length > kStickPushed) next = strongest;
  } else if (length < kStickReleased) {
    next.reset();
  } else if (length >= kStickTurning && strongest != *s.held) {
    const bool heldHorizontal = *s.held == Direction::kLeft || *s.held == Direction::kRight;
    const double along = heldHorizontal ? std::fabs(s.x) : std::fabs(s.y);
    const double other = heldHorizontal ? std::fabs(s.y) : std::fabs(s.x);
    const bool sameAxis = heldHorizontal != verticalStronger;
    // Pushed through the middle to the other side within one poll, or well past the diagonal.
    if (sameAxis || other > kStickTurnRatio * along) next = strongest;
  }
  if (next == s.held) return;
  if (s.held) Hold(pad, kStickControls[stick][static_cast<int>(*s.held)], false, now, presses);
  s.held = next;
  if (next) Hold(pad, kStickControls[stick][static_cast<int>(*next)], true, now, presses);
}

void GamepadKeys::Settle(double now, std::vector<InputEvent>& presses) {
  for (auto& [id, pad] : pads_) {
    for (int stick = 0; stick < 2; ++stick)
      SettleStick(pad, stick, now, presses);
    for (int trigger = 0; trigger < 2; ++trigger) {
      const PadControl control = kTriggerControls[trigger];
      const bool pulled = pad.holds[static_cast<int>(control)];
      const double value = pad.triggers[trigger];
      if (!pulled && value > kTriggerPulled) Hold(pad, control, true, now, presses);
      if (pulled && value < kTriggerReleased) Hold(pad, control, false, now, presses);
    }
  }
  if (!repeating_ || now < nextRepeat_) return;
  Push(InfoOf(*bindings_.ActionOf(*repeating_)).key, true, presses);
  // A late call gives one repeat, not a burst.
  nextRepeat_ += kRepeatInterval;
  if (nextRepeat_ <= now) nextRepeat_ = now + kRepeatInterval;
}

void GamepadKeys::Unplug(int pad) {
  auto it = pads_.find(pad);
  if (it == pads_.end()) return;
  std::vector<InputEvent> none;  // letting go gives no presses
  for (int c = 0; c < kPadControlCount; ++c)
    Hold(it->second, static_cast<PadControl>(c), false, 0, none);
  pads_.erase(it);
}

}  // namespace purnakka
