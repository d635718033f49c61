#include "backends/sdl/sdl_events.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "host_input/gamepad_keys.h"
#include "machine/cp437.h"

namespace purnakka {
namespace {

// The keys that the window names itself; all other keys come as typed text.
const char* PressForKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_LEFT:
      return "left";
    case SDLK_RIGHT:
      return "right";
    case SDLK_UP:
      return "up";
    case SDLK_DOWN:
      return "down";
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return "enter";
    case SDLK_ESCAPE:
      return "escape";
    case SDLK_BACKSPACE:
      return "backspace";
    case SDLK_TAB:
      return "tab";
    case SDLK_F12:
      return "f12";
    default:
      return nullptr;
  }
}

// The keypad's keys, which act as their labels when NumLock is off.
const char* KeypadPress(SDL_Keycode code) {
  switch (code) {
    case SDLK_KP_0:
      return "kp0";
    case SDLK_KP_1:
      return "kp1";
    case SDLK_KP_2:
      return "kp2";
    case SDLK_KP_3:
      return "kp3";
    case SDLK_KP_4:
      return "kp4";
    case SDLK_KP_6:
      return "kp6";
    case SDLK_KP_7:
      return "kp7";
    case SDLK_KP_8:
      return "kp8";
    case SDLK_KP_9:
      return "kp9";
    case SDLK_KP_PERIOD:
      return "kp.";
    default:
      return nullptr;
  }
}

// Shift and a digit key: reported by position, whatever the layout makes of it.
const char* ShiftedDigitPress(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_1:
      return "shift+1";
    case SDL_SCANCODE_2:
      return "shift+2";
    case SDL_SCANCODE_3:
      return "shift+3";
    case SDL_SCANCODE_4:
      return "shift+4";
    default:
      return nullptr;
  }
}

std::optional<PadButton> PadButtonFor(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return PadButton::kA;
    case SDL_CONTROLLER_BUTTON_X:
      return PadButton::kX;
    case SDL_CONTROLLER_BUTTON_Y:
      return PadButton::kY;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return PadButton::kLeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return PadButton::kRightShoulder;
    case SDL_CONTROLLER_BUTTON_START:
      return PadButton::kStart;
    case SDL_CONTROLLER_BUTTON_BACK:
      return PadButton::kBack;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PadButton::kDpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PadButton::kDpadRight;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PadButton::kDpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PadButton::kDpadDown;
    default:
      return std::nullopt;
  }
}

std::optional<PadAxis> PadAxisFor(Uint8 axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return PadAxis::kLeftX;
    case SDL_CONTROLLER_AXIS_LEFTY:
      return PadAxis::kLeftY;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return PadAxis::kRightTrigger;
    default:
      return std::nullopt;
  }
}

// One press for each character of typed UTF-8 text.
void PushTextPresses(const char* text, std::vector<InputEvent>& events) {
  for (const char* p = text; *p;) {
    // A stray byte goes alone; the key table then finds no key for it.
    const int length = std::max(1, Utf8CharacterLength(static_cast<unsigned char>(*p)));
    int taken = 0;
    while (taken < length && p[taken])
      ++taken;
    events.push_back({InputEvent::Kind::kPress, std::string(p, taken), 0});
    p += taken;
  }
}

// A key pressed: its press, when the window names it. True for Alt+Enter, which is the window's.
bool KeyDown(const SDL_KeyboardEvent& key, bool& dropNextText, std::vector<InputEvent>& events) {
  const SDL_Keymod mods = static_cast<SDL_Keymod>(key.keysym.mod);
  const SDL_Keycode code = key.keysym.sym;
  auto press = [&](const char* name) { events.push_back({InputEvent::Kind::kPress, name, 0}); };
  dropNextText = false;
  if ((code == SDLK_RETURN || code == SDLK_KP_ENTER) && (mods & KMOD_ALT)) {
    dropNextText = true;
    return !key.repeat;
  }
  if (const char* name = PressForKey(code)) {
    if (code != SDLK_F12 || !key.repeat) press(name);
    return false;
  }
  if (!(mods & KMOD_NUM)) {
    if (const char* name = KeypadPress(code)) {
      press(name);
      return false;
    }
  }
  if ((mods & KMOD_SHIFT) && !(mods & (KMOD_CTRL | KMOD_ALT | KMOD_GUI))) {
    if (const char* name = ShiftedDigitPress(key.keysym.scancode)) {
      press(name);
      dropNextText = true;  // the layout's own character for that key follows as text
    }
  }
  return false;
}

}  // namespace

// Game controllers come and go at any time; each one open is kept with its own key state.
struct SdlEvents::Pads {
  struct Pad {
    SDL_GameController* controller = nullptr;
    GamepadKeys keys;
  };
  std::map<SDL_JoystickID, Pad> open;

  ~Pads() {
    for (auto& [id, pad] : open)
      SDL_GameControllerClose(pad.controller);
  }

  void Event(const SDL_Event& event, double now, std::vector<InputEvent>& events) {
    switch (event.type) {
      case SDL_CONTROLLERDEVICEADDED: {
        SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
        if (!controller) break;
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        if (open.count(id)) {
          SDL_GameControllerClose(controller);  // already open: the add came twice
        } else {
          open[id].controller = controller;
        }
        break;
      }
      case SDL_CONTROLLERDEVICEREMOVED:
        // What it held is let go with it; the keys it gave are in the key buffer already.
        if (auto pad = open.find(event.cdevice.which); pad != open.end()) {
          SDL_GameControllerClose(pad->second.controller);
          open.erase(pad);
        }
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP: {
        auto pad = open.find(event.cbutton.which);
        const std::optional<PadButton> button = PadButtonFor(event.cbutton.button);
        if (pad != open.end() && button) {
          pad->second.keys.Button(*button, event.type == SDL_CONTROLLERBUTTONDOWN, now, events);
        }
        break;
      }
      case SDL_CONTROLLERAXISMOTION: {
        auto pad = open.find(event.caxis.which);
        const std::optional<PadAxis> axis = PadAxisFor(event.caxis.axis);
        if (pad != open.end() && axis) {
          pad->second.keys.Axis(*axis, event.caxis.value / 32767.0, now, events);
        }
        break;
      }
      default:
        break;
    }
  }

  void Repeat(double now, std::vector<InputEvent>& events) {
    for (auto& [id, pad] : open)
      pad.keys.Repeat(now, events);
  }
};

SdlEvents::SdlEvents() : pads_(std::make_unique<Pads>()) {}

SdlEvents::~SdlEvents() = default;

void SdlEvents::Close() {
  pads_ = std::make_unique<Pads>();
}

SdlEvents::ForTheWindow SdlEvents::Take(double now, std::vector<InputEvent>& events) {
  ForTheWindow window;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        events.push_back({InputEvent::Kind::kQuit, {}, 0});
        break;
      case SDL_KEYDOWN:
        if (KeyDown(event.key, dropNextText_, events)) window.switchFullScreen = true;
        break;
      case SDL_TEXTINPUT:
        if (dropNextText_) {
          dropNextText_ = false;
        } else {
          PushTextPresses(event.text.text, events);
        }
        break;
      case SDL_CONTROLLERDEVICEADDED:
      case SDL_CONTROLLERDEVICEREMOVED:
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
      case SDL_CONTROLLERAXISMOTION:
        pads_->Event(event, now, events);
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            event.window.event == SDL_WINDOWEVENT_EXPOSED) {
          window.redraw = true;
        }
        break;
      default:
        break;
    }
  }
  pads_->Repeat(now, events);
  return window;
}

}  // namespace purnakka
