#pragma once

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

namespace purnakka {

// A text output named on the command line: the file, emptied first, or standard output when the
// name is "-" (a pipe, or the page's output in the browser).
class OutputFile : public std::ostream {
 public:
  OutputFile() : std::ostream(nullptr) {}
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  bool Open(const std::string& path);
  // Kept in memory instead, as text(): what a run keeps of itself to be played back.
  void OpenInMemory() { rdbuf(&text_); }
  std::string text() const { return text_.str(); }
  bool is_open() const { return rdbuf() != nullptr; }

 private:
  std::filebuf file_;
  std::stringbuf text_;
};

}  // namespace purnakka
