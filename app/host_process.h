#pragma once

#include <string>
#include <vector>

namespace purnakka {

// What the host does differently as the program starts, before anything is read or written:
// gives the arguments (without the program's name) as UTF-8 text, and readies the standard
// streams and signals. On Windows the window program also takes the console it was started from,
// so --help, --version and errors show there, and writes its output byte for byte (no CR added).
std::vector<std::string> StartHostProcess(int argc, char** argv);

// True where the program was started from a terminal or by a script, with someone to read
// standard error: on Linux a terminal on any standard stream or as the controlling terminal
// (which a script run from a shell keeps, whatever its streams are); on Windows a console or a
// stream given by whoever started it. False for a game started from the desktop's menu or a file
// manager, whose standard error goes to a log or nowhere (see ShowsDialogs, app/player_messages.h).
bool StartedFromATerminal();

}  // namespace purnakka
