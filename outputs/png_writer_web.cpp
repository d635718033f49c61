// The browser build's PNG files, written without a library: the browser build has no libpng,
// and its pictures are few and small, so the image data goes into the zlib stream uncompressed
// (stored blocks). Any PNG reader takes them; the page offers them for download.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "machine/palette.h"
#include "outputs/png_writer.h"

namespace purnakka {
namespace {

// CRC-32 taken a byte at a time from a table built on the first call. Giving an earlier result as
// `crc` continues that sum, since the inversion at the end is undone at the start.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc = 0) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k)
        c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (const char byte : bytes)
    crc = table[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

// PNG and zlib's checksum want the high byte first: 320 goes out as 00 00 01 40.
void AppendWord(std::string& out, std::uint32_t word) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out += static_cast<char>((word >> shift) & 0xFF);
}

// The length counts the data alone, while the checksum covers the type as well, so the two are
// joined first.
void AppendChunk(std::string& out, std::string_view type, std::string_view data) {
  AppendWord(out, static_cast<std::uint32_t>(data.size()));
  const std::string typed = std::string(type) + std::string(data);
  out += typed;
  AppendWord(out, Crc32(typed));
}

// The rows, each behind filter byte 0, as a zlib stream of stored blocks.
std::string ZlibStored(const std::string& raw) {
  // Read as one number the header is 0x7801, or 30721, a multiple of 31 as zlib demands.
  std::string out = "\x78\x01";
  // A stored block gives its length in 16 bits, so this is the largest one.
  constexpr std::size_t kBlock = 65535;
  std::size_t at = 0;
  // Runs once even for empty input, as the stream needs a final block.
  do {
    const std::size_t size = std::min(kBlock, raw.size() - at);
    // 1 marks the last block. A 320 by 200 RGB picture has 200 rows of 961 bytes, 192200 in all:
    // blocks of 65535, 65535 and 61130, with only the third marked.
    out += static_cast<char>(at + size == raw.size() ? 1 : 0);
    out += static_cast<char>(size & 0xFF);
    out += static_cast<char>(size >> 8);
    // The length again with its bits inverted, low byte first: 64200 is C8 FA, then 37 05.
    out += static_cast<char>(~size & 0xFF);
    out += static_cast<char>((~size >> 8) & 0xFF);
    out.append(raw, at, size);
    at += size;
  } while (at < raw.size());
  // Adler-32 over the raw bytes, without the block headers. Both sums stay below 65521, so each
  // fits its half of the word.
  std::uint32_t a = 1, b = 0;
  for (const char byte : raw) {
    a = (a + static_cast<std::uint8_t>(byte)) % 65521;
    b = (b + a) % 65521;
  }
  AppendWord(out, (b << 16) | a);
  return out;
}

// colourType 3 (palette, with `colours` entries, those from 16 on clear) or 2 (RGB).
bool WritePng(const std::string& path, const std::uint8_t* rows, int width, int height,
              int rowBytes, int colourType, int colours) {
  std::string header;
  AppendWord(header, static_cast<std::uint32_t>(width));
  AppendWord(header, static_cast<std::uint32_t>(height));
  // Eight bits a sample, the colour type, then zeros for compression, filter and no interlace. The
  // explicit counts keep the zero bytes, at which a plain literal would end.
  header += std::string("\x08", 1) + static_cast<char>(colourType) + std::string(3, '\0');
  std::string png = "\x89PNG\r\n\x1a\n";
  AppendChunk(png, "IHDR", header);
  if (colourType == 3) {
    std::string palette, alpha;
    for (int i = 0; i < colours; ++i) {
      // Entry 16 borrows colour 0, as kPalette is read only up to 15; its alpha hides it.
      const auto& rgb = kPalette[i < 16 ? i : 0];
      palette += static_cast<char>(rgb.r);
      palette += static_cast<char>(rgb.g);
      palette += static_cast<char>(rgb.b);
      alpha += static_cast<char>(i < 16 ? 255 : 0);
    }
    AppendChunk(png, "PLTE", palette);
    // Has to stand after PLTE and before IDAT.
    if (colours > 16) AppendChunk(png, "tRNS", alpha);
  }
  std::string raw;
  for (int y = 0; y < height; ++y) {
    raw += '\0';
    raw.append(reinterpret_cast<const char*>(rows) + static_cast<std::size_t>(y) * rowBytes,
               static_cast<std::size_t>(rowBytes));
  }
  AppendChunk(png, "IDAT", ZlibStored(raw));
  AppendChunk(png, "IEND", {});
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
  // fclose comes first so that the file is closed even after a short write; its own failure counts
  // too, since buffered bytes may only be written then.
  return std::fclose(file) == 0 && written;
}

}  // namespace

bool WriteIndexedPng(const std::string& path, const std::uint8_t* indices, int width, int height) {
  return WritePng(path, indices, width, height, width, 3, 16);
}

bool WriteIndexedPngWithClear(const std::string& path, const std::uint8_t* indices, int width,
                              int height) {
  return WritePng(path, indices, width, height, width, 3, 17);
}

bool WritePagePng(const std::string& path, const Page& page) {
  return WriteIndexedPng(path, page.data(), kScreenWidth, kScreenHeight);
}

bool WriteRgbPng(const std::string& path, const std::vector<std::uint8_t>& rgb, int width,
                 int height) {
  if (rgb.size() < static_cast<std::size_t>(width) * height * 3) return false;
  return WritePng(path, rgb.data(), width, height, width * 3, 2, 0);
}

}  // namespace purnakka
