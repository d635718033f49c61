#include "outputs/picture_folder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "files/known_folders.h"
#include "files/utf8_path.h"
#include "outputs/png_writer.h"

namespace purnakka {
std::filesystem::path NextPictureName(const std::filesystem::path& folder) {
  for (int n = 1; n < 10000; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "purnakka-%04d.png", n);
    std::error_code ec;
    if (!std::filesystem::exists(folder / name, ec) && !ec) return folder / name;
  }
  return {};
}

bool SavePictureInPicturesFolder(const Page& page, std::string& where, std::string& error) {
  const std::filesystem::path folder = UserPicturesFolder();
  const std::filesystem::path name = NextPictureName(folder);
  if (name.empty()) {
    error = "no free picture name in " + Utf8FromPath(folder);
    return false;
  }
  // The whole path: the working directory, where the pictures go when the desktop names no
  // pictures folder, is not where a player would look.
  std::error_code unknown;
  where = Utf8FromPath(std::filesystem::absolute(name, unknown).lexically_normal());
  errno = 0;
  if (!WritePagePng(where, page)) {
    error = "cannot write " + where + (errno ? std::string(": ") + std::strerror(errno) : "");
    return false;
  }
  return true;
}

}  // namespace purnakka
