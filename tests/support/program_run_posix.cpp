#include "support/program_run.h"

#include <sys/wait.h>

#include <cstdlib>

namespace purnakka::testing {

ProgramRun RunProgramIn(const std::filesystem::path& directory, const std::string& arguments,
                        const std::string& environment) {
  // The settings file a window run would use is the scratch directory's, never the user's; and
  // no display unless a test names one: a window run's error would wait in a dialog on the
  // desktop of whoever runs the tests.
  const std::string command = "cd '" + directory.string() + "' && XDG_CONFIG_HOME='" +
                              (directory / "config").string() +
                              "' env -u DISPLAY -u WAYLAND_DISPLAY " + environment +
                              " '" PURNAKKA_BINARY "' " + arguments + " >stdout.txt 2>stderr.txt";
  const int raw = std::system(command.c_str());
  ProgramRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.errors = ReadFileText(directory / "stderr.txt");
  run.output = ReadFileText(directory / "stdout.txt");
  return run;
}

}  // namespace purnakka::testing
