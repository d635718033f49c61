/*
 * Chooses which buffer the stream writes through.
 */
#include "outputs/output_file.h"

#include <iostream>

#include "files/utf8_path.h"

namespace purnakka {

bool OutputFile::Open(const std::string& path) {
  if (path == "-") {
    rdbuf(std::cout.rdbuf());
    return true;
  }
  // Binary mode keeps each '\n' a single byte on Windows too.
  if (!file_.open(PathFromUtf8(path), std::ios::out | std::ios::binary | std::ios::trunc))
    return false;
  // Set only once the open succeeds.
  rdbuf(&file_);
  return true;
}

}  // namespace purnakka
