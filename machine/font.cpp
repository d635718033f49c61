#include "machine/font.h"

namespace purnakka {
namespace {

// Made at build time from Debian's VGA 8x8 console font.
constexpr std::array<std::array<std::uint8_t, 8>, 256> kGlyphs = {{
#include "vga_font_table.inc"
}};

}  // namespace

const std::array<std::uint8_t, 8>& VgaGlyph(std::uint8_t code) {
  return kGlyphs[code];
}

}  // namespace purnakka
