#pragma once

#include <string>

namespace purnakka {

// What reaches the game from a keyboard, a script or the autopilot.
struct InputEvent {
  enum class Kind {
    kKey,    // text: one character, or character 0 and a scan-code character
    kPress,  // text: a key as a keyboard or pad names it (see host_input/key_table.h)
    kLine,   // text: a whole typed line, for the line input
    kClock,  // clock: the next reading of the game's clock
    kQuit,   // the window was closed: the program ends
  };
  Kind kind = Kind::kKey;
  std::string text;
  float clock = 0;
  bool fromPad = false;  // a game controller's kPress: the prompts are typed on the keyboard
  bool repeat = false;   // a held control's repeat: dropped when keys wait unread
};

}  // namespace purnakka
