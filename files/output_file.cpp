/*
 * Points the stream at standard output for the path "-", otherwise at a binary file, emptied
 * first.
 */
#include "files/output_file.h"

#include <iostream>

namespace purnakka {

bool OutputFile::Open(const std::string& path) {
  if (path == "-") {
    rdbuf(std::cout.rdbuf());
    return true;
  }
  if (!file_.open(path, std::ios::out | std::ios::binary | std::ios::trunc)) return false;
  rdbuf(&file_);
  return true;
}

}  // namespace purnakka
