#pragma once

#include <filesystem>
#include <string>

#include "machine/pc_display.h"

namespace purnakka {

// The first purnakka-NNNN.png not yet in the folder; empty when all 9999 are taken.
std::filesystem::path NextPictureName(const std::filesystem::path& folder);

// Saves the page as the next numbered picture in the player's pictures folder.
bool SavePictureInPicturesFolder(const Page& page, std::string& where, std::string& error);

}  // namespace purnakka
