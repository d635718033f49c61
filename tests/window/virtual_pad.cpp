/*
 * Attaches a virtual controller to SDL and keeps it open for the object's lifetime. Button and
 * Axis set values on the opened handle, which SDL reports at its next joystick update. When
 * attaching or opening fails, the handle stays null and plugged() is false.
 */
#include "window/virtual_pad.h"

#include <SDL.h>

#include <cstdio>

namespace purnakka::testing {

struct VirtualPad::Joystick {
  SDL_Joystick* opened = nullptr;
};

VirtualPad::VirtualPad() : joystick_(std::make_unique<Joystick>()) {
  SDL_VirtualJoystickDesc pad{};
  pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  pad.naxes = SDL_CONTROLLER_AXIS_MAX;
  pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  pad.name = "Virtual pad";
  const int index = SDL_JoystickAttachVirtualEx(&pad);
  joystick_->opened = index < 0 ? nullptr : SDL_JoystickOpen(index);
  if (!joystick_->opened) std::fprintf(stderr, "no virtual pad: %s\n", SDL_GetError());
}

VirtualPad::~VirtualPad() {
  if (!joystick_->opened) return;
  // The instance ID is read while the joystick is still open. Detaching needs a device index,
  // which can shift as pads come and go, so the loop finds the current one by ID.
  const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_->opened);
  SDL_JoystickClose(joystick_->opened);
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
  }
}

bool VirtualPad::plugged() const {
  return joystick_->opened != nullptr;
}

void VirtualPad::Button(int button, bool down) {
  SDL_JoystickSetVirtualButton(joystick_->opened, button, down);
}

void VirtualPad::Axis(int axis, int value) {
  SDL_JoystickSetVirtualAxis(joystick_->opened, axis, static_cast<Sint16>(value));
}

}  // namespace purnakka::testing
