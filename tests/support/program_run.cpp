#include "support/program_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace purnakka::testing {

ScratchDirectory::ScratchDirectory() {
  std::random_device entropy;
  path_ = std::filesystem::temp_directory_path() /
          ("purnakka-test-" + std::to_string(::getpid()) + "-" + std::to_string(entropy()));
  std::filesystem::create_directories(path_);
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string ReadFileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFileText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

ProgramRun RunProgramIn(const std::filesystem::path& directory, const std::string& arguments,
                        const std::string& environment) {
  // The settings file a window run would use is the scratch directory's, never the user's.
  const std::string command = "cd '" + directory.string() + "' && XDG_CONFIG_HOME='" +
                              (directory / "config").string() + "' env " + environment +
                              " '" PURNAKKA_BINARY "' " + arguments + " >stdout.txt 2>stderr.txt";
  const int raw = std::system(command.c_str());
  ProgramRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.errors = ReadFileText(directory / "stderr.txt");
  run.output = ReadFileText(directory / "stdout.txt");
  return run;
}

}  // namespace purnakka::testing
