/*
 * Draws into a packed RGB buffer, three bytes per pixel and row by row from the top. Frames, text
 * and pages all go through Fill, so its clipping covers them too.
 */
#include "atlas_sheet/sheet_canvas.h"

#include <algorithm>

#include "machine/font.h"

namespace purnakka {

SheetCanvas::SheetCanvas(int width, int height, Rgb background)
    : width_(width), height_(height), rgb_(static_cast<std::size_t>(width) * height * 3) {
  Fill(0, 0, width, height, background);
}

void SheetCanvas::Fill(int x, int y, int w, int h, Rgb colour) {
  // A box wholly outside gives an empty range, so the loops write nothing.
  const int x1 = std::max(x, 0), x2 = std::min(x + w, width_);
  const int y1 = std::max(y, 0), y2 = std::min(y + h, height_);
  for (int py = y1; py < y2; ++py) {
    for (int px = x1; px < x2; ++px) {
      std::uint8_t* p = &rgb_[(static_cast<std::size_t>(py) * width_ + px) * 3];
      p[0] = colour.r;
      p[1] = colour.g;
      p[2] = colour.b;
    }
  }
}

void SheetCanvas::Frame(int x, int y, int w, int h, Rgb colour) {
  Fill(x, y, w, 1, colour);
  Fill(x, y + h - 1, w, 1, colour);
  Fill(x, y, 1, h, colour);
  Fill(x + w - 1, y, 1, h, colour);
}

void SheetCanvas::Text(int x, int y, std::string_view text, Rgb colour, int scale) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The cast keeps characters above 127 from becoming negative glyph numbers.
    const auto& glyph = VgaGlyph(static_cast<std::uint8_t>(text[i]));
    const int left = x + static_cast<int>(i) * 8 * scale;
    for (int r = 0; r < 8; ++r) {
      for (int c = 0; c < 8; ++c) {
        // The top bit is the leftmost pixel: a row of 0xC0 fills columns 0 and 1. Clear bits leave
        // the background as it is.
        if (glyph[r] & (0x80 >> c)) Fill(left + c * scale, y + r * scale, scale, scale, colour);
      }
    }
  }
}

void SheetCanvas::Page(int x, int y, const purnakka::Page& page, int scale) {
  for (int py = 0; py < kScreenHeight; ++py) {
    for (int px = 0; px < kScreenWidth; ++px) {
      Fill(x + px * scale, y + py * scale, scale, scale,
           kPalette[page[py * kScreenWidth + px] & 15]);
    }
  }
}

}  // namespace purnakka
