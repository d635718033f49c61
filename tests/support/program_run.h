#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace purnakka::testing {

// Runs the purnakka program with the arguments (a shell command line fragment) in a fresh
// scratch directory, and gives its exit status and what it wrote on standard error. The
// environment, if given, is the arguments of env(1) that come before the program; the settings
// folder is the directory's config/ (on Linux) unless it says otherwise. On Windows the
// arguments are taken apart as the shell would (words, '...' and "..." quoting) and the
// environment may only set (NAME=VALUE) and unset (-u NAME) variables.
struct ProgramRun {
  int status = -1;
  std::string errors;
  std::string output;
};

ProgramRun RunProgramIn(const std::filesystem::path& directory, const std::string& arguments,
                        const std::string& environment = "");

// A scratch directory that is removed with the object.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// The words of a command line fragment: split at blanks, '...' and "..." quoting a blank.
std::vector<std::string> ShellWords(const std::string& line);

// The names of a folder's entries, sorted.
std::vector<std::string> NamesIn(const std::filesystem::path& folder);

std::string ReadFileText(const std::filesystem::path& path);
// A text's lines, without their line feeds.
std::vector<std::string> TextLines(const std::string& text);
void WriteFileText(const std::filesystem::path& path, const std::string& text);

}  // namespace purnakka::testing
