/*
 * Drains SDL's event queue into named presses and a few flags for the window. A key takes one of
 * two paths: KeyDown names it at once, or it stays unnamed and its character arrives later as a
 * text event, which PushTextPresses splits up. The two paths share dropNextText_, with which a
 * named key cancels the text that SDL sends after it. Controller events go to Pads, which holds
 * the open handles and feeds one GamepadKeys; Take settles that after the queue is empty. Close
 * must run while SDL is still up, since dropping Pads closes the handles.
 */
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
    // Keys that give the game nothing unless the player binds them.
    case SDLK_LCTRL:
      return "lctrl";
    case SDLK_RCTRL:
      return "rctrl";
    case SDLK_LSHIFT:
      return "lshift";
    case SDLK_RSHIFT:
      return "rshift";
    case SDLK_LALT:
      return "lalt";
    case SDLK_RALT:
      return "ralt";
    case SDLK_INSERT:
      return "insert";
    case SDLK_DELETE:
      return "delete";
    case SDLK_HOME:
      return "home";
    case SDLK_END:
      return "end";
    case SDLK_PAGEUP:
      return "pageup";
    case SDLK_PAGEDOWN:
      return "pagedown";
    default:
      break;
  }
  static constexpr const char* kFunctionKeys[] = {"f1", "f2", "f3", "f4",  "f5", "f6",
                                                  "f7", "f8", "f9", "f10", "f11"};
  // Relies on SDL numbering F1 to F11 in one run: F1 gives index 0 and "f1", F11 gives index 10
  // and "f11". A longer range needs a longer table. F12 has its own case above.
  if (code >= SDLK_F1 && code <= SDLK_F11) return kFunctionKeys[code - SDLK_F1];
  return nullptr;
}

// The keypad's keys, which act as their labels when NumLock is off.
const char* KeypadPress(SDL_Keycode code) {
  // Null sends the caller on to its next check. The keypad's Enter is absent here because
  // PressForKey names it whatever NumLock says.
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
    case SDLK_KP_5:
      return "kp5";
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
  // Scancodes name the place of a key, so the result is the same on a layout where Shift and that
  // key type another character.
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

// An empty result makes Pads::Event ignore the button.
std::optional<PadControl> ButtonControlFor(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return PadControl::kA;
    case SDL_CONTROLLER_BUTTON_B:
      return PadControl::kB;
    case SDL_CONTROLLER_BUTTON_X:
      return PadControl::kX;
    case SDL_CONTROLLER_BUTTON_Y:
      return PadControl::kY;
    case SDL_CONTROLLER_BUTTON_BACK:
      return PadControl::kBack;
    case SDL_CONTROLLER_BUTTON_START:
      return PadControl::kStart;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return PadControl::kLeftStickButton;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return PadControl::kRightStickButton;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return PadControl::kLeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return PadControl::kRightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PadControl::kDpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PadControl::kDpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PadControl::kDpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PadControl::kDpadRight;
    default:
      return std::nullopt;  // the guide button is the system's
  }
}

std::optional<PadAxis> PadAxisFor(Uint8 axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return PadAxis::kLeftX;
    case SDL_CONTROLLER_AXIS_LEFTY:
      return PadAxis::kLeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX:
      return PadAxis::kRightX;
    case SDL_CONTROLLER_AXIS_RIGHTY:
      return PadAxis::kRightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return PadAxis::kLeftTrigger;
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
    // Stops at the terminator too, so a character cut short at the end of the text is never read
    // past. Since length is at least 1 and *p is not zero, taken ends at 1 or more and the outer
    // loop always advances.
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
  // Cleared on every key press, so that a flag left by a key that brought no text cannot swallow
  // the character of a later key.
  dropNextText = false;
  // Must come before PressForKey, which would report the same key as "enter". A held Alt+Enter is
  // still consumed on its repeats but returns false, so the mode switches once per press.
  if ((code == SDLK_RETURN || code == SDLK_KP_ENTER) && (mods & KMOD_ALT)) {
    dropNextText = true;
    return !key.repeat;
  }
  if (const char* name = PressForKey(code)) {
    // F12 counts once however long it is held; the other named keys repeat with the keyboard.
    if (code != SDLK_F12 || !key.repeat) press(name);
    return false;
  }
  // With NumLock on, the keypad's digits fall through and come as typed text instead.
  if (!(mods & KMOD_NUM)) {
    if (const char* name = KeypadPress(code)) {
      press(name);
      return false;
    }
  }
  // Shift together with Ctrl, Alt or the GUI key is left alone, so those combinations are not
  // taken for a shifted digit.
  if ((mods & KMOD_SHIFT) && !(mods & (KMOD_CTRL | KMOD_ALT | KMOD_GUI))) {
    if (const char* name = ShiftedDigitPress(key.keysym.scancode)) {
      press(name);
      dropNextText = true;  // the layout's own character for that key follows as text
    }
  }
  return false;
}

}  // namespace

// Game controllers come and go at any time; all that are open are one input.
struct SdlEvents::Pads {
  explicit Pads(const PadBindings& bindings) : keys(bindings) {}
  ~Pads() {
    for (auto& [id, controller] : open)
      SDL_GameControllerClose(controller);
  }

  void Event(const SDL_Event& event, double now, std::vector<InputEvent>& events) {
    switch (event.type) {
      case SDL_CONTROLLERDEVICEADDED: {
        // For an added device, `which` is an index into the present device list; in the other
        // controller events it is the lasting instance id. The map is therefore keyed by the id
        // asked from the opened controller.
        SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
        if (!controller) break;
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        if (open.count(id)) {
          // SDL counts the opens of a controller, so this gives back the second one and leaves the
          // handle in the map valid.
          SDL_GameControllerClose(controller);  // already open: the add came twice
        } else {
          open[id] = controller;
        }
        break;
      }
      case SDL_CONTROLLERDEVICEREMOVED:
        // A removal of a controller that was never opened finds nothing and is ignored.
        if (auto pad = open.find(event.cdevice.which); pad != open.end()) {
          SDL_GameControllerClose(pad->second);
          open.erase(pad);
          keys.Unplug(event.cdevice.which);
        }
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP: {
        const std::optional<PadControl> button = ButtonControlFor(event.cbutton.button);
        if (open.count(event.cbutton.which) && button) {
          keys.Button(event.cbutton.which, *button, event.type == SDL_CONTROLLERBUTTONDOWN, now,
                      events);
        }
        break;
      }
      case SDL_CONTROLLERAXISMOTION: {
        const std::optional<PadAxis> axis = PadAxisFor(event.caxis.axis);
        if (open.count(event.caxis.which) && axis) {
          // Scales SDL's -32768 to 32767 to about -1 to 1: 16384 becomes roughly 0.5, and the
          // lowest value falls a hair below -1. Axis is given no event list, so presses that come
          // of it are added by Settle.
          keys.Axis(event.caxis.which, *axis, event.caxis.value / 32767.0);
        }
        break;
      }
      default:
        break;
    }
  }

  // Owns the handles: an entry is closed when its controller is removed or when Pads is destroyed.
  std::map<SDL_JoystickID, SDL_GameController*> open;
  GamepadKeys keys;
};

SdlEvents::SdlEvents(const PadBindings& bindings)
    : bindings_(bindings), pads_(std::make_unique<Pads>(bindings)) {}

// Defined here, where Pads is complete; the header only declares it, and unique_ptr needs the full
// type to delete it.
SdlEvents::~SdlEvents() = default;

void SdlEvents::Close() {
  // The new Pads is built first, then the old one is destroyed and closes its controllers. pads_
  // is thus never null, and the empty map left behind makes no SDL close calls when it is
  // destroyed later.
  pads_ = std::make_unique<Pads>(bindings_);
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
          // One text event is dropped for one named key, then text flows again.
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
        // A size change sets both resized and redraw, while an uncovered window sets redraw alone.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) window.resized = true;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) window.focusLost = true;
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            event.window.event == SDL_WINDOWEVENT_EXPOSED) {
          window.redraw = true;
        }
        break;
      default:
        break;
    }
  }
  // Runs on every call, even when no event was waiting, because a held control's repeats depend on
  // the clock and not on new events.
  pads_->keys.Settle(now, events);
  return window;
}

}  // namespace purnakka
