#include "outputs/picture_folder.h"

#include <cstdio>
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

Result<std::string> SavePictureInPicturesFolder(const Page& page) {
  const std::filesystem::path folder = UserPicturesFolder();
  const std::filesystem::path name = NextPictureName(folder);
  if (name.empty()) return Failure{0, "no free picture name in " + Utf8FromPath(folder)};
  // The whole path: the working directory, where the pictures go when the desktop names no
  // pictures folder, is not where a player would look.
  std::error_code unknown;
  std::string where = Utf8FromPath(std::filesystem::absolute(name, unknown).lexically_normal());
  if (Result<> written = WritePagePng(where, page); !written) return written.failure();
  return where;
}

}  // namespace purnakka
