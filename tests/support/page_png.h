#pragma once

#include <filesystem>
#include <optional>

#include "machine/pc_display.h"

namespace purnakka::testing {

// A 320 x 200 picture of the program's own (--screenshot, F12) read back as a page of colour
// indices; nothing when the file is not one.
std::optional<Page> ReadPagePng(const std::filesystem::path& path);

}  // namespace purnakka::testing
