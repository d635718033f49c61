#include "files/known_folders.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace purnakka {

namespace fs = std::filesystem;

namespace {

bool IsFolder(const fs::path& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

bool SameFolder(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec);
}

// The folder as the desktop names it (`xdg-user-dir PICTURES`), when it can say.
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
  if (status != 0 || answer.empty()) return std::nullopt;
  return answer;
}

// An XDG base folder's purnakka folder: the variable when it holds an absolute path (as the XDG
// rules say), else the default under the home folder.
fs::path XdgFolder(const char* variable, const char* home, const fs::path& underHome) {
  if (variable && fs::path(variable).is_absolute()) return fs::path(variable) / "purnakka";
  if (home && *home) return fs::path(home) / underHome / "purnakka";
  return {};
}

}  // namespace

fs::path ProgramFile() {
  std::error_code unknown;
  return fs::read_symlink("/proc/self/exe", unknown);
}

fs::path UserDataFolder() {
  return XdgDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::string MissingRecordHint() {
  return "tools/play.sh puts the shipped one in place; --data FILE names another";
}

fs::path UserSettingsFolder() {
  return XdgConfigFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

fs::path UserPicturesFolder() {
  return ChoosePicturesFolder(DesktopPicturesFolder(), std::getenv("HOME"));
}

fs::path XdgDataFolder(const char* xdgDataHome, const char* home) {
  return XdgFolder(xdgDataHome, home, fs::path(".local") / "share");
}

fs::path XdgConfigFolder(const char* xdgConfigHome, const char* home) {
  return XdgFolder(xdgConfigHome, home, ".config");
}

fs::path ChoosePicturesFolder(const std::optional<std::string>& desktopPictures, const char* home) {
  const fs::path homeFolder = home && *home ? home : "";
  if (desktopPictures && IsFolder(*desktopPictures) &&
      !(IsFolder(homeFolder) && SameFolder(*desktopPictures, homeFolder))) {
    return *desktopPictures;
  }
  if (IsFolder(homeFolder / "Pictures")) return homeFolder / "Pictures";
  return ".";
}

}  // namespace purnakka
