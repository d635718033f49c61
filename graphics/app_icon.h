#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace purnakka {

// The sizes of the desktop icon, in pixels a side.
inline constexpr std::array<int, 8> kAppIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

// The desktop icon: the boss's head, every cell enlarged to a whole number of pixels and centred
// on a clear square. Colour indices 0..15, kTransparent for clear; size * size values, row by row.
std::vector<std::uint8_t> DrawAppIcon(int size);

// The side of the scalable icon's own square, in its units: drawn at that size it is
// DrawAppIcon(kAppIconSvgSide), pixel for pixel.
inline constexpr int kAppIconSvgSide = 256;

// The desktop's scalable icon (SVG) from the same pixel art: the cells of DrawAppIcon, each run
// of one colour along a row one rectangle, with crisp edges at any size.
std::string DrawAppIconSvg();

}  // namespace purnakka
