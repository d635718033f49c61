#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "machine/pc_display.h"

namespace purnakka {

// Writes colour indices 0..15 as an indexed PNG in the standard 16-colour palette.
// Gives false when the file cannot be written.
bool WriteIndexedPng(const std::string& path, const std::uint8_t* indices, int width, int height);
// The same, with index 16 written as fully transparent.
bool WriteIndexedPngWithClear(const std::string& path, const std::uint8_t* indices, int width,
                              int height);
bool WritePagePng(const std::string& path, const Page& page);

// Writes 8-bit RGB pixels (width * height * 3 bytes) as a PNG.
bool WriteRgbPng(const std::string& path, const std::vector<std::uint8_t>& rgb, int width,
                 int height);

}  // namespace purnakka
