#include "app/host_process.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

namespace purnakka {

std::vector<std::string> StartHostProcess(int argc, char** argv) {
  // A file grown past its limit is a failed write that the game reports, not a reason to die.
  std::signal(SIGXFSZ, SIG_IGN);
  return std::vector<std::string>(argv + 1, argv + argc);
}

bool StartedFromATerminal() {
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (::isatty(stream)) return true;
  }
  // Started from a shell, the program has its terminal even with every stream in a file; started
  // from the desktop, it has none.
  const int terminal = ::open("/dev/tty", O_RDONLY | O_NOCTTY | O_CLOEXEC);
  if (terminal < 0) return false;
  ::close(terminal);
  return true;
}

}  // namespace purnakka
