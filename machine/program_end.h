#pragma once

#include <string>

namespace purnakka {

// Thrown to leave the game's endless loops when the program ends: the title screen's exit key,
// a closed window, the frame bound of a headless run, or a fatal error (status 1). The program's
// entry catches it; the game's own routines never do.
struct ProgramEnd {
  int status = 0;
  std::string message;
};

}  // namespace purnakka
