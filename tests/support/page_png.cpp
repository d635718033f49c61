/*
 * Reads a PNG with libpng and copies its palette indices into a page, provided that size, colour
 * type and bit depth are the expected ones.
 */
#include "support/page_png.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace purnakka::testing {

std::optional<Page> ReadPagePng(const std::filesystem::path& path) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.string().c_str(), "rb"),
                                                       std::fclose);
  if (!file) return std::nullopt;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return std::nullopt;
  png_infop info = png_create_info_struct(png);
  std::optional<Page> page;
  // With no error handler given, libpng reports an error by jumping back here; setjmp then returns
  // nonzero, the copying is skipped and page is still empty.
  if (info && !setjmp(png_jmpbuf(png))) {
    png_init_io(png, file.get());
    png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    // The program writes 8-bit indices into the 16 colours in their order.
    if (png_get_image_width(png, info) == kScreenWidth &&
        png_get_image_height(png, info) == kScreenHeight &&
        png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE &&
        png_get_bit_depth(png, info) == 8) {
      png_bytepp rows = png_get_rows(png, info);
      page.emplace();
      for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
          (*page)[y * kScreenWidth + x] = rows[y][x];
    }
  }
  // Frees the rows as well, so they had to be copied before; a failed read comes through here too.
  png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  return page;
}

}  // namespace purnakka::testing
