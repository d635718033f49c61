/*
 * Renames a damaged file to the first free name beside it, resolving links first so the real file
 * moves.
 */
#include "files/damaged_file.h"

#include <cerrno>
#include <filesystem>

#include "files/utf8_path.h"

namespace purnakka {

Result<std::string> MoveDamagedAside(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path file = fs::canonical(PathFromUtf8(path), error);
  if (error) return SystemFailure(error.value());
  for (int n = 1; n < 1000; ++n) {
    fs::path aside = file;
    aside += n == 1 ? ".damaged" : ".damaged-" + std::to_string(n);
    // symlink_status does not follow links, so even a dangling link counts as taken.
    if (fs::exists(fs::symlink_status(aside, error))) continue;
    fs::rename(file, aside, error);
    if (error) return SystemFailure(error.value());
    return Utf8FromPath(aside);
  }
  return SystemFailure(EEXIST);
}

}  // namespace purnakka
