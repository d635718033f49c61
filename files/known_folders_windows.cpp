#include "files/known_folders.h"

#include <windows.h>
//
#include <knownfolders.h>
#include <shlobj.h>

#include <system_error>

#include "files/filled_to_fit.h"

namespace purnakka {

namespace fs = std::filesystem;

namespace {

fs::path KnownFolder(REFKNOWNFOLDERID id) {
  PWSTR found = nullptr;
  fs::path folder;
  // The assignment copies the text, so the shell's buffer can be freed right after.
  if (SUCCEEDED(::SHGetKnownFolderPath(id, 0, nullptr, &found)) && found) folder = found;
  ::CoTaskMemFree(found);
  return folder;
}

}  // namespace

fs::path ProgramFile() {
  // A path longer than MAX_PATH is cut off to the buffer's size, whose last place holds the end.
  return FilledToFit<wchar_t>(MAX_PATH, [](wchar_t* buffer, std::size_t room) {
    return static_cast<std::size_t>(
        ::GetModuleFileNameW(nullptr, buffer, static_cast<DWORD>(room)));
  });
}

fs::path UserDataFolder() {
  const fs::path roaming = KnownFolder(FOLDERID_RoamingAppData);
  // Joining onto an empty path would give a relative folder, so empty stays empty.
  return roaming.empty() ? roaming : roaming / L"purnakka";
}

std::string MissingRecordHint() {
  return "the Data.dat that comes with the game, beside purnakka.exe in its zip, is the record "
         "to start with; --data FILE names another";
}

fs::path UserSettingsFolder() {
  return UserDataFolder();  // one folder of the player's own, as Windows programs keep it
}

fs::path UserPicturesFolder() {
  const fs::path pictures = KnownFolder(FOLDERID_Pictures);
  std::error_code ec;
  return !pictures.empty() && fs::is_directory(pictures, ec) ? pictures : fs::path(".");
}

}  // namespace purnakka
