#pragma once

#include <memory>
#include <vector>

#include "host_input/bindings.h"
#include "host_input/input_event.h"

namespace purnakka {

// The window's input: SDL's event queue read out into presses of neutral key names (the
// keyboard, typed text, game controllers coming and going) and what the window itself must do.
class SdlEvents {
 public:
  explicit SdlEvents(const PadBindings& bindings);
  ~SdlEvents();
  SdlEvents(const SdlEvents&) = delete;
  SdlEvents& operator=(const SdlEvents&) = delete;

  struct ForTheWindow {
    bool redraw = false;  // resized or uncovered
    bool resized = false;
    bool switchFullScreen = false;  // Alt+Enter
    bool focusLost = false;         // another window took the keyboard
  };
  // Takes every waiting event; `now` is the backend's clock, for the pads' repeats.
  ForTheWindow Take(double now, std::vector<InputEvent>& events);
  // Lets go of the game controllers, before SDL is shut down.
  void Close();

 private:
  struct Pads;
  PadBindings bindings_;
  std::unique_ptr<Pads> pads_;
  bool dropNextText_ = false;  // the text that follows a key already named
};

}  // namespace purnakka
