#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace purnakka {

// The sizes of the desktop icon, in pixels a side.
inline constexpr std::array<int, 8> kAppIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

// The desktop icon: the boss's head, every cell enlarged to a whole number of pixels and centred
// on a clear square. Colour indices 0..15, kTransparent for clear; size * size values, row by row.
std::vector<std::uint8_t> DrawAppIcon(int size);

}  // namespace purnakka
