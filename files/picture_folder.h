#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "machine/pc_display.h"

namespace purnakka {

// Where F12's pictures go: the desktop's pictures folder when it names one (not just the home
// folder, which is what an unset one gives), else ~/Pictures if it exists, else the working
// directory.
std::filesystem::path ChoosePicturesFolder(const std::optional<std::string>& desktopPictures,
                                           const char* home);
// The folder as the desktop names it (`xdg-user-dir PICTURES`), when it can say.
std::optional<std::string> DesktopPicturesFolder();

// The first purnakka-NNNN.png not yet in the folder; empty when all 9999 are taken.
std::filesystem::path NextPictureName(const std::filesystem::path& folder);

// Saves the page as the next numbered picture in the player's pictures folder.
bool SavePictureInPicturesFolder(const Page& page, std::string& where, std::string& error);

}  // namespace purnakka
