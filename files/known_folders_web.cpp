// The page's places: its file system is the program's own (page_record.js lays it out), so the host
// conventions of Linux and Windows do not apply. The XDG rules of the header are Linux's alone.
#include "files/known_folders.h"

#include <string>
#include <system_error>

namespace purnakka {

namespace fs = std::filesystem;

// The shipped record lies beside it, in /shipped.
fs::path ProgramFile() {
  return "/shipped/purnakka";
}

// The player's record is the one in the working folder: the stored folder of the page's own
// play, or a link's scratch folder with its copy of the shipped record.
fs::path UserDataFolder() {
  std::error_code unknown;
  return fs::current_path(unknown);
}

// The page's own play always has a record; a link's run has the copy of the shipped one.
std::string MissingRecordHint() {
  return "--data FILE names another file of this run; the page's own play, its address without "
         "?args=, keeps your record";
}

// The page keeps the player's settings in the browser's storage, not in a file.
fs::path UserSettingsFolder() {
  return {};
}

// F12's pictures are the page's downloads; this is for the rest.
fs::path UserPicturesFolder() {
  return ".";
}

}  // namespace purnakka
