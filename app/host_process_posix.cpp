#include "app/host_process.h"

#include <unistd.h>

#include <csignal>

namespace purnakka {

std::vector<std::string> StartHostProcess(int argc, char** argv) {
  // A file grown past its limit is a failed write that the game reports, not a reason to die.
  std::signal(SIGXFSZ, SIG_IGN);
  return std::vector<std::string>(argv + 1, argv + argc);
}

bool StandardErrorMayGoUnseen() {
  return ::isatty(STDERR_FILENO) == 0;
}

}  // namespace purnakka
