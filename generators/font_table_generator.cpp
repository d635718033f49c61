// Turns a PSF console font with a Unicode table into the game's 8x8 code-page-437 glyph table.
// Usage: font_table_generator FONT.psf.gz OUTPUT.inc
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "machine/cp437.h"

namespace {

std::vector<std::uint8_t> ReadGzip(const char* path) {
  std::vector<std::uint8_t> data;
  gzFile file = gzopen(path, "rb");
  if (!file) return data;
  std::uint8_t buffer[4096];
  int n;
  while ((n = gzread(file, buffer, sizeof buffer)) > 0)
    data.insert(data.end(), buffer, buffer + n);
  gzclose(file);
  return data;
}

struct Font {
  int glyphCount = 0;
  int height = 0;
  std::size_t glyphStart = 0;
  std::map<char32_t, int> glyphOf;
};

bool ParsePsf1(const std::vector<std::uint8_t>& d, Font& font) {
  if (d.size() < 4 || d[0] != 0x36 || d[1] != 0x04) return false;
  font.glyphCount = (d[2] & 0x01) ? 512 : 256;
  font.height = d[3];
  font.glyphStart = 4;
  std::size_t pos = 4 + static_cast<std::size_t>(font.glyphCount) * font.height;
  if (!(d[2] & 0x02) || pos > d.size()) return false;
  int glyph = 0;
  bool inSequence = false;
  while (pos + 1 < d.size() && glyph < font.glyphCount) {
    char32_t u = d[pos] | (d[pos + 1] << 8);
    pos += 2;
    if (u == 0xFFFF) {
      ++glyph;
      inSequence = false;
    } else if (u == 0xFFFE) {
      inSequence = true;  // combining sequences are of no use to a single-byte code page
    } else if (!inSequence) {
      font.glyphOf.emplace(u, glyph);
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FONT.psf.gz OUTPUT.inc\n", argv[0]);
    return 2;
  }
  std::vector<std::uint8_t> data = ReadGzip(argv[1]);
  Font font;
  if (data.empty() || !ParsePsf1(data, font) || font.height != 8) {
    std::fprintf(stderr, "%s: not an 8-pixel PSF1 font with a Unicode table\n", argv[1]);
    return 1;
  }
  std::ofstream out(argv[2]);
  out << "// Generated from " << argv[1] << " by font_table_generator; do not edit.\n";
  out << "// One row of eight pixels per byte, most significant bit leftmost.\n";
  int missing = 0;
  for (int byte = 0; byte < 256; ++byte) {
    char32_t u = purnakka::Cp437ToUnicode(static_cast<std::uint8_t>(byte));
    auto it = font.glyphOf.find(u);
    // Some fonts draw these shapes under a neighbouring code point.
    static const std::map<char32_t, char32_t> kAlternates = {
        {0x25BA, 0x25B6}, {0x25C4, 0x25C0}, {0x2261, 0x2263}, {0x221E, 0x267E}};
    if (it == font.glyphOf.end() && kAlternates.count(u)) it = font.glyphOf.find(kAlternates.at(u));
    out << "{";
    for (int row = 0; row < 8; ++row) {
      unsigned bits = 0;
      if (byte != 0 && it != font.glyphOf.end()) {
        bits = data[font.glyphStart + static_cast<std::size_t>(it->second) * 8 + row];
      }
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X", bits);
      out << hex << (row < 7 ? ", " : "");
    }
    out << "},  // " << byte << "\n";
    if (byte != 0 && it == font.glyphOf.end()) {
      ++missing;
    }
  }
  // The game's texts use none of the few shapes this font may lack (such as the peseta sign);
  // they stay blank. A font without most of the code page is the wrong font.
  if (missing > 16) {
    std::fprintf(stderr, "%s: %d code-page-437 shapes missing\n", argv[1], missing);
    return 1;
  }
  return out ? 0 : 1;
}
