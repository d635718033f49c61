#pragma once

#include <fstream>
#include <ostream>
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
  bool is_open() const { return rdbuf() != nullptr; }

 private:
  std::filebuf file_;
};

}  // namespace purnakka
