/*
 * Gives tests that run the program a folder of their own and plain helpers for files and text.
 * ScratchDirectory owns its folder from construction to destruction, so results must be read while
 * the object lives.
 */
#include "support/program_run.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>
#include <sstream>

namespace purnakka::testing {

ScratchDirectory::ScratchDirectory() {
  std::random_device entropy;
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  // Clock count and random number together keep the folders of test processes running at once
  // apart.
  path_ = std::filesystem::temp_directory_path() /
          ("purnakka-test-" + std::to_string(now) + "-" + std::to_string(entropy()));
  std::filesystem::create_directories(path_);
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ignored;
  // The error_code overload reports a failed removal without throwing, which in a destructor would
  // end the test process.
  std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // Directory iteration has no specified order; sorting lets tests compare whole lists.
  std::sort(names.begin(), names.end());
  return names;
}

std::string ReadFileText(const std::filesystem::path& path) {
  // Binary mode keeps line ends as they are; a file that cannot be opened reads as empty text.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // A final line feed adds no empty line: "a\n\nb\n" gives "a", "" and "b".
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

void WriteFileText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> ShellWords(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  // Tells an empty quoted word from no word at all, so '' still yields an empty argument. Quoted
  // and bare parts that touch join up: a'b c'd is the one word "ab cd".
  bool inWord = false;
  char quote = 0;
  for (const char c : line) {
    if (quote) {
      if (c == quote) {
        quote = 0;
      } else {
        word += c;
      }
    } else if (c == '\'' || c == '"') {
      quote = c;
      inWord = true;
    } else if (c == ' ' || c == '\t') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

}  // namespace purnakka::testing
