#include "host_input/gamepad_keys.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace purnakka {
namespace {

std::string_view DpadArrow(PadButton button) {
  switch (button) {
    case PadButton::kDpadLeft:
      return "left";
    case PadButton::kDpadRight:
      return "right";
    case PadButton::kDpadUp:
      return "up";
    case PadButton::kDpadDown:
      return "down";
    default:
      return {};
  }
}

std::string_view WeaponKey(PadButton button) {
  switch (button) {
    case PadButton::kX:
      return "1";
    case PadButton::kY:
      return "2";
    case PadButton::kLeftShoulder:
      return "3";
    case PadButton::kRightShoulder:
      return "4";
    default:
      return {};
  }
}

void Push(std::string_view name, std::vector<InputEvent>& presses) {
  InputEvent press{InputEvent::Kind::kPress, std::string(name), 0};
  press.fromPad = true;
  presses.push_back(std::move(press));
}

}  // namespace

void GamepadKeys::Press(Source source, std::string_view name, double now,
                        std::vector<InputEvent>& presses) {
  Push(name, presses);
  repeating_ = source;
  repeatName_ = name;
  nextRepeat_ = now + kRepeatDelay;
}

void GamepadKeys::Release(Source source) {
  if (repeating_ == source) repeating_ = Source::kNone;
}

void GamepadKeys::Button(PadButton button, bool down, double now,
                         std::vector<InputEvent>& presses) {
  if (const std::string_view arrow = DpadArrow(button); !arrow.empty()) {
    if (down) {
      Press(Source::kDpad, arrow, now, presses);
    } else if (repeating_ == Source::kDpad && repeatName_ == arrow) {
      Release(Source::kDpad);
    }
    return;
  }
  if (button == PadButton::kA) {
    down ? Press(Source::kButtonA, "space", now, presses) : Release(Source::kButtonA);
    return;
  }
  if (!down) return;
  if (const std::string_view weapon = WeaponKey(button); !weapon.empty()) {
    Push(weapon, presses);
  } else if (button == PadButton::kBack) {
    Push("escape", presses);
  } else if (button == PadButton::kStart) {
    // Start is P in play and Enter on the title screen, and the pad cannot tell which screen is
    // up. The title ignores P, play ignores Enter, and the pause that P begins swallows every
    // key but P: so Start gives P and then Enter, and each screen acts on the one it reads.
    // Enter first would open the password prompt and type the P into it.
    Push("p", presses);
    Push("enter", presses);
  }
}

void GamepadKeys::Axis(PadAxis axis, double value, double now, std::vector<InputEvent>& presses) {
  switch (axis) {
    case PadAxis::kLeftX:
      stickX_ = value;
      StickMoved(now, presses);
      break;
    case PadAxis::kLeftY:
      stickY_ = value;
      StickMoved(now, presses);
      break;
    case PadAxis::kRightTrigger:
      if (!triggerPulled_ && value > kTriggerPulled) {
        triggerPulled_ = true;
        Press(Source::kTrigger, "space", now, presses);
      } else if (triggerPulled_ && value < kTriggerReleased) {
        triggerPulled_ = false;
        Release(Source::kTrigger);
      }
      break;
  }
}

void GamepadKeys::StickMoved(double now, std::vector<InputEvent>& presses) {
  const double reach = std::max(std::fabs(stickX_), std::fabs(stickY_));
  std::string_view direction;
  if (reach > (stickDirection_.empty() ? kStickPushed : kStickReleased)) {
    // The game aims along one axis at a time: the stick's stronger one.
    if (std::fabs(stickX_) >= std::fabs(stickY_)) {
      direction = stickX_ < 0 ? "left" : "right";
    } else {
      direction = stickY_ < 0 ? "up" : "down";
    }
  }
  if (direction == stickDirection_) return;
  stickDirection_ = direction;
  if (direction.empty()) {
    Release(Source::kStick);
  } else {
    Press(Source::kStick, direction, now, presses);
  }
}

void GamepadKeys::Repeat(double now, std::vector<InputEvent>& presses) {
  if (repeating_ == Source::kNone || now < nextRepeat_) return;
  Push(repeatName_, presses);
  // A late call gives one repeat, not a burst that would fill the key buffer.
  nextRepeat_ += kRepeatInterval;
  if (nextRepeat_ <= now) nextRepeat_ = now + kRepeatInterval;
}

}  // namespace purnakka
