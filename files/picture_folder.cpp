/*
 * Saves a page as a numbered PNG. SavePictureInPicturesFolder asks the desktop for its folder,
 * lets ChoosePicturesFolder pick a usable one, takes the first free name there and writes the
 * file, giving back the path in where and a failure's reason in error.
 */
#include "files/picture_folder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "files/png_writer.h"

namespace purnakka {
namespace {

bool IsFolder(const std::filesystem::path& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_directory(path, ec);
}

bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec);
}

}  // namespace

std::filesystem::path ChoosePicturesFolder(const std::optional<std::string>& desktopPictures,
                                           const char* home) {
  // A null or empty home gives an empty path, which IsFolder rejects, so the comparison with the
  // home folder is skipped.
  const std::filesystem::path homeFolder = home && *home ? home : "";
  if (desktopPictures && IsFolder(*desktopPictures) &&
      !(IsFolder(homeFolder) && SameFolder(*desktopPictures, homeFolder))) {
    return *desktopPictures;
  }
  if (IsFolder(homeFolder / "Pictures")) return homeFolder / "Pictures";
  return ".";
}

std::optional<std::string> DesktopPicturesFolder() {
  // A fixed command: nothing from outside goes into it.
  FILE* pipe = popen("xdg-user-dir PICTURES 2>/dev/null", "r");
  if (!pipe) return std::nullopt;
  std::string answer;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe))
    answer += buffer;
  const int status = pclose(pipe);
  while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r'))
    answer.pop_back();
  // A failed command or an empty answer counts as no folder named.
  if (status != 0 || answer.empty()) return std::nullopt;
  return answer;
}

std::filesystem::path NextPictureName(const std::filesystem::path& folder) {
  for (int n = 1; n < 10000; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "purnakka-%04d.png", n);
    std::error_code ec;
    // A name whose check fails is passed over too, since it is not known to be free.
    if (!std::filesystem::exists(folder / name, ec) && !ec) return folder / name;
  }
  return {};
}

bool SavePictureInPicturesFolder(const Page& page, std::string& where, std::string& error) {
  const std::filesystem::path folder =
      ChoosePicturesFolder(DesktopPicturesFolder(), std::getenv("HOME"));
  const std::filesystem::path name = NextPictureName(folder);
  if (name.empty()) {
    error = "no free picture name in " + folder.string();
    return false;
  }
  where = name.lexically_normal().string();
  // Cleared so that a failure which sets no errno is not reported with an older cause.
  errno = 0;
  if (!WritePagePng(where, page)) {
    error = "cannot write " + where + (errno ? std::string(": ") + std::strerror(errno) : "");
    return false;
  }
  return true;
}

}  // namespace purnakka
