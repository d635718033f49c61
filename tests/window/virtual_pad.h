#pragma once

#include <memory>

namespace purnakka::testing {

// A game controller that SDL provides in-process, as a player's pad would be: plugged in when
// made, pulled out when destroyed. SDL's joystick support must be up (a window open).
class VirtualPad {
 public:
  VirtualPad();
  ~VirtualPad();
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  bool plugged() const;
  // SDL's game-controller button and axis numbers; an axis from -32768 to 32767.
  void Button(int button, bool down);
  void Axis(int axis, int value);

 private:
  struct Joystick;
  std::unique_ptr<Joystick> joystick_;
};

}  // namespace purnakka::testing
