#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace purnakka {

// The places that the host's conventions give the program and the player's files. Each is empty
// when the host cannot say.

// The running program's own file.
std::filesystem::path ProgramFile();

// The folder of the player's record: $XDG_DATA_HOME/purnakka (by default
// ~/.local/share/purnakka) on Linux, %APPDATA%\purnakka on Windows.
std::filesystem::path UserDataFolder();

// What the player can do when the record file is missing, in the host's terms (the fatal
// error's detail says it after the file's name).
std::string MissingRecordHint();

// The folder of the player's settings file: $XDG_CONFIG_HOME/purnakka (by default
// ~/.config/purnakka) on Linux, %APPDATA%\purnakka (beside the record) on Windows.
std::filesystem::path UserSettingsFolder();

// Where F12's pictures go: the desktop's pictures folder (on Windows the Pictures known folder),
// else the working directory.
std::filesystem::path UserPicturesFolder();

// The XDG rules behind the Linux answers, apart for testing.
// $XDG_DATA_HOME/purnakka, or ~/.local/share/purnakka when XDG_DATA_HOME is unset, empty or
// relative. Empty when neither is known.
std::filesystem::path XdgDataFolder(const char* xdgDataHome, const char* home);
// $XDG_CONFIG_HOME/purnakka, or ~/.config/purnakka, by the same rules.
std::filesystem::path XdgConfigFolder(const char* xdgConfigHome, const char* home);
// The desktop's pictures folder when it names one (not just the home folder, which is what an
// unset one gives), else ~/Pictures if it exists, else the working directory.
std::filesystem::path ChoosePicturesFolder(const std::optional<std::string>& desktopPictures,
                                           const char* home);

}  // namespace purnakka
