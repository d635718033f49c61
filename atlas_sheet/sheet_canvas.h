#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "machine/palette.h"
#include "machine/pc_display.h"

namespace purnakka {

// An RGB picture for the review sheet, with just the drawing the sheet needs.
class SheetCanvas {
 public:
  SheetCanvas(int width, int height, Rgb background);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& rgb() const { return rgb_; }

  // Pixels outside the canvas are skipped.
  void Fill(int x, int y, int w, int h, Rgb colour);
  void Frame(int x, int y, int w, int h, Rgb colour);
  // Code-page-437 text in the VGA 8x8 font, each font pixel scale x scale.
  void Text(int x, int y, std::string_view text, Rgb colour, int scale = 1);
  // A display page, each pixel scale x scale.
  void Page(int x, int y, const purnakka::Page& page, int scale);

 private:
  int width_, height_;
  std::vector<std::uint8_t> rgb_;
};

}  // namespace purnakka
