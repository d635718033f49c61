#pragma once

#include <string>
#include <vector>

namespace purnakka {

// What the host does differently as the program starts, before anything is read or written:
// gives the arguments (without the program's name) as UTF-8 text, and readies the standard
// streams and signals. On Windows the window program also takes the console it was started from,
// so --help, --version and errors show there, and writes its output byte for byte (no CR added).
std::vector<std::string> StartHostProcess(int argc, char** argv);

// False where a person surely reads standard error: a terminal, and on Windows any console or
// stream the program was started with. Otherwise (a window started from the desktop's menu, whose
// standard error goes to a log or nowhere) a window run shows its errors in a dialog as well.
bool StandardErrorMayGoUnseen();

}  // namespace purnakka
