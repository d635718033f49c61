#include "outputs/output_file.h"

#include <cerrno>
#include <cstring>
#include <iostream>

#include "files/utf8_path.h"

namespace purnakka {

Result<> OutputFile::Open(const std::string& path) {
  if (path == "-") {
    rdbuf(std::cout.rdbuf());
    return {};
  }
  errno = 0;
  if (!file_.open(PathFromUtf8(path), std::ios::out | std::ios::binary | std::ios::trunc))
    return CannotWrite(path, errno);
  rdbuf(&file_);
  return {};
}

Failure CannotWrite(const std::string& path, int cause) {
  return {cause, "cannot write " + path + (cause ? std::string(": ") + std::strerror(cause) : "")};
}

}  // namespace purnakka
