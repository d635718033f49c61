/*
 * Turns rows of palette indices or RGB bytes into PNG files through libpng. Each public function
 * makes one PngFile, whose constructor opens the file and libpng's structs, and calls Write on it
 * once. A failure at any of these stages comes back as false. libpng's errors arrive by longjmp,
 * so Write sets the landing point before it makes any call that can fail, and the stream callbacks
 * join the same path.
 */
#include "outputs/png_writer.h"

#include <png.h>

#include <fstream>

#include "files/utf8_path.h"
#include "machine/palette.h"

namespace purnakka {
namespace {

// A failed write is said by the caller, in the program's words; libpng's own are left out.
[[noreturn]] void QuietError(png_structp png, png_const_charp) {
  // libpng requires that its error handler does not return. The jump lands at the setjmp in Write.
  png_longjmp(png, 1);
}
void QuietWarning(png_structp, png_const_charp) {}

class PngFile {
 public:
  explicit PngFile(const std::string& path)
      : file_(PathFromUtf8(path), std::ios::binary | std::ios::trunc) {
    // With no file, png_ stays null and Write gives false.
    if (!file_) return;
    png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, QuietError, QuietWarning);
    if (png_) info_ = png_create_info_struct(png_);
  }
  ~PngFile() {
    if (png_) png_destroy_write_struct(&png_, info_ ? &info_ : nullptr);
  }
  PngFile(const PngFile&) = delete;
  PngFile& operator=(const PngFile&) = delete;

  // Writes the rows; the colour type and palette decide how the bytes are read.
  // `clearIndex` adds a seventeenth, fully transparent palette entry for index 16.
  bool Write(const std::uint8_t* rows, int width, int height, int rowBytes, int colourType,
             bool clearIndex = false) {
    if (!file_ || !png_ || !info_) return false;
    // An error in any call below resumes here. No local with a destructor may live past this line,
    // since the jump would skip it.
    if (setjmp(png_jmpbuf(png_))) return false;
    png_set_write_fn(png_, &file_, WriteBytes, FlushBytes);
    png_set_IHDR(png_, info_, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (colourType == PNG_COLOR_TYPE_PALETTE) {
      png_color palette[17] = {};
      for (int i = 0; i < 16; ++i)
        palette[i] = {kPalette[i].r, kPalette[i].g, kPalette[i].b};
      // Entry 16 stays black from the initialiser; only its alpha of 0 below makes it clear.
      png_set_PLTE(png_, info_, palette, clearIndex ? 17 : 16);
      if (clearIndex) {
        png_byte alpha[17];
        for (int i = 0; i < 17; ++i)
          alpha[i] = i < 16 ? 255 : 0;
        png_set_tRNS(png_, info_, alpha, 17, nullptr);
      }
    }
    png_write_info(png_, info_);
    for (int y = 0; y < height; ++y) {
      png_write_row(png_, const_cast<png_bytep>(rows + static_cast<std::size_t>(y) * rowBytes));
    }
    png_write_end(png_, nullptr);
    // Pushes the last buffered bytes out before good() is asked; an error at the destructor's
    // close would go unnoticed.
    file_.flush();
    return file_.good();
  }

 private:
  // The stream opens any path the program was given, Unicode names on Windows too.
  static void WriteBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::ofstream*>(png_get_io_ptr(png));
    if (!out->write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(length)))
      png_error(png, "write");
  }
  static void FlushBytes(png_structp png) {
    static_cast<std::ofstream*>(png_get_io_ptr(png))->flush();
  }

  std::ofstream file_;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
};

}  // namespace

bool WriteIndexedPng(const std::string& path, const std::uint8_t* indices, int width, int height) {
  PngFile png(path);
  return png.Write(indices, width, height, width, PNG_COLOR_TYPE_PALETTE);
}

bool WriteIndexedPngWithClear(const std::string& path, const std::uint8_t* indices, int width,
                              int height) {
  PngFile png(path);
  return png.Write(indices, width, height, width, PNG_COLOR_TYPE_PALETTE, true);
}

bool WritePagePng(const std::string& path, const Page& page) {
  return WriteIndexedPng(path, page.data(), kScreenWidth, kScreenHeight);
}

bool WriteRgbPng(const std::string& path, const std::vector<std::uint8_t>& rgb, int width,
                 int height) {
  // Checked before PngFile empties the file, so a short buffer leaves an existing picture as it
  // was.
  if (rgb.size() < static_cast<std::size_t>(width) * height * 3) return false;
  PngFile png(path);
  return png.Write(rgb.data(), width, height, width * 3, PNG_COLOR_TYPE_RGB);
}

}  // namespace purnakka
