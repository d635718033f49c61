#pragma once

#include <string>

namespace purnakka {

// Draws every picture of the built-in atlas enlarged into one PNG for review: transparent cells
// as a checkerboard, each picture labelled with its name and offset. Gives false on failure.
bool WriteAtlasSheet(const std::string& path);

}  // namespace purnakka
