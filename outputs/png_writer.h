#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "machine/pc_display.h"
#include "machine/result.h"

namespace purnakka {

// Writes colour indices 0..15 as an indexed PNG in the standard 16-colour palette; when the file
// cannot be written, "cannot write PATH" with the system's cause where it gave one.
Result<> WriteIndexedPng(const std::string& path, const std::uint8_t* indices, int width,
                         int height);
// The same, with index 16 written as fully transparent.
Result<> WriteIndexedPngWithClear(const std::string& path, const std::uint8_t* indices, int width,
                                  int height);
Result<> WritePagePng(const std::string& path, const Page& page);

// Writes 8-bit RGB pixels (width * height * 3 bytes) as a PNG.
Result<> WriteRgbPng(const std::string& path, const std::vector<std::uint8_t>& rgb, int width,
                     int height);

}  // namespace purnakka
