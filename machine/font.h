#pragma once

#include <array>
#include <cstdint>

namespace purnakka {

// The 8x8 glyph of a code-page-437 byte: eight rows, most significant bit leftmost.
const std::array<std::uint8_t, 8>& VgaGlyph(std::uint8_t code);

}  // namespace purnakka
