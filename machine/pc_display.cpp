#include "machine/pc_display.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "machine/font.h"
#include "machine/rounding.h"

namespace purnakka {
namespace {

bool AnyNan(float a, float b, float c = 0, float d = 0) {
  return std::isnan(a) || std::isnan(b) || std::isnan(c) || std::isnan(d);
}

// For each row of glyph bits, its eight pixels as bytes: 0xFF where the letter is, 0 elsewhere,
// so that a row of a character is one eight-byte store.
constexpr std::array<std::array<std::uint8_t, 8>, 256> MakeGlyphRowMasks() {
  std::array<std::array<std::uint8_t, 8>, 256> masks{};
  for (int bits = 0; bits < 256; ++bits) {
    for (int x = 0; x < 8; ++x)
      masks[bits][x] = (bits & (0x80 >> x)) ? 0xFF : 0;
  }
  return masks;
}
constexpr std::array<std::array<std::uint8_t, 8>, 256> kGlyphRowMasks = MakeGlyphRowMasks();

// Floor division for the line stepper's exact rounding.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

PcDisplay::PcDisplay() = default;

void PcDisplay::SelectPage(int drawPage, int shownPage) {
  drawPage_ = drawPage & 1;
  shownPage_ = shownPage & 1;
}

void PcDisplay::Clear() {
  blankFrom_[drawPage_] = 0;
  pixelsWritten_ += kScreenWidth * kScreenHeight;
  row_ = 1;
  column_ = 1;
}

void PcDisplay::WriteBlankRowsFrom(int page, int lastRow) const {
  const int from = blankFrom_[page];
  std::memset(pages_[page].data() + from * kScreenWidth, 0,
              static_cast<std::size_t>(lastRow + 1 - from) * kScreenWidth);
  blankFrom_[page] = lastRow + 1;
}

void PcDisplay::FillRect(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                         std::uint8_t colour) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max<std::int64_t>(x1, 0);
  y1 = std::max<std::int64_t>(y1, 0);
  x2 = std::min<std::int64_t>(x2, kScreenWidth - 1);
  y2 = std::min<std::int64_t>(y2, kScreenHeight - 1);
  if (x1 > x2 || y1 > y2) return;
  const auto width = static_cast<int>(x2 - x1 + 1);
  const auto height = static_cast<int>(y2 - y1 + 1);
  pixelsWritten_ += static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
  std::uint8_t* row = pages_[drawPage_].data() + y1 * kScreenWidth + x1;
  if (width == kScreenWidth) {  // whole rows lie end to end: one fill
    // Blank rows that the box covers need no zeros first.
    WriteBlankRows(drawPage_, static_cast<int>(y1) - 1);
    std::memset(row, colour, static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    blankFrom_[drawPage_] = std::max(blankFrom_[drawPage_], static_cast<int>(y2) + 1);
  } else {
    WriteBlankRows(drawPage_, static_cast<int>(y2));
    std::uint8_t* const end = row + height * kScreenWidth;
    if (width > kBlock) {
      for (; row != end; row += kScreenWidth)
        std::memset(row, colour, static_cast<std::size_t>(width));
    } else {  // short rows: copies of a row of the colour, in words
      std::uint8_t colours[kBlock];
      std::memset(colours, colour, sizeof colours);
      CopyDown(row, end, colours, width);
    }
  }
}

void PcDisplay::Box(float x1, float y1, float x2, float y2, int colour) {
  if (AnyNan(x1, y1, x2, y2)) return;
  FillRect(RoundHalfEven(x1), RoundHalfEven(y1), RoundHalfEven(x2), RoundHalfEven(y2),
           static_cast<std::uint8_t>(colour & 15));
}

void PcDisplay::Point(float x, float y, int colour) {
  if (AnyNan(x, y)) return;
  const std::int32_t px = RoundHalfEven(x);
  const std::int32_t py = RoundHalfEven(y);
  if (px < 0 || px >= kScreenWidth || py < 0 || py >= kScreenHeight) return;
  WriteBlankRows(drawPage_, py);
  pages_[drawPage_][py * kScreenWidth + px] = static_cast<std::uint8_t>(colour & 15);
  ++pixelsWritten_;
}

void PcDisplay::Line(float fx1, float fy1, float fx2, float fy2, int colour) {
  // A line towards infinity has no direction to draw.
  if (!std::isfinite(fx1) || !std::isfinite(fy1) || !std::isfinite(fx2) || !std::isfinite(fy2)) {
    return;
  }
  std::int64_t x1 = RoundHalfEven(fx1), y1 = RoundHalfEven(fy1);
  std::int64_t x2 = RoundHalfEven(fx2), y2 = RoundHalfEven(fy2);
  const auto c = static_cast<std::uint8_t>(colour & 15);
  WriteBlankRows(drawPage_, static_cast<int>(
                                std::clamp<std::int64_t>(std::max(y1, y2), -1, kScreenHeight - 1)));
  Page& page = pages_[drawPage_];
  // Step along the longer axis, only over the part of it that lies on the screen, and place the
  // other coordinate by exact rounding of the ideal line (halves upwards).
  const bool steep = std::llabs(y2 - y1) > std::llabs(x2 - x1);
  if (steep) {
    std::swap(x1, y1);
    std::swap(x2, y2);
  }
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const std::int64_t majorLimit = (steep ? kScreenHeight : kScreenWidth) - 1;
  const std::int64_t minorLimit = (steep ? kScreenWidth : kScreenHeight) - 1;
  const std::int64_t dx = x2 - x1, dy = y2 - y1;
  const std::int64_t first = std::max<std::int64_t>(x1, 0), last = std::min(x2, majorLimit);
  if (first > last) return;
  // At m the other coordinate is y1 + floor((2 (m - x1) dy + dx) / (2 dx)). The quotient and its
  // remainder are carried from one m to the next: with |dy| <= dx the quotient moves by at most
  // one a step. No overflow: m is on the screen and the ends lie within +-2^30, so the product
  // stays below 2^63.
  const std::int64_t divisor = 2 * std::max<std::int64_t>(dx, 1);
  const std::int64_t start = dx == 0 ? 0 : 2 * (first - x1) * dy + dx;
  const std::int64_t step = dx == 0 ? 0 : 2 * dy;
  std::int64_t quotient = FloorDiv(start, divisor);
  std::int64_t remainder = start - quotient * divisor;  // 0 <= remainder < divisor
  for (std::int64_t m = first; m <= last; ++m) {
    const std::int64_t n = y1 + quotient;
    if (n >= 0 && n <= minorLimit) {
      const std::int64_t px = steep ? n : m, py = steep ? m : n;
      page[py * kScreenWidth + px] = c;
      ++pixelsWritten_;
    }
    remainder += step;
    if (remainder >= divisor) {
      remainder -= divisor;
      ++quotient;
    } else if (remainder < 0) {
      remainder += divisor;
      --quotient;
    }
  }
}

void PcDisplay::Locate(int row, int column) {
  row_ = std::clamp(row, 1, kTextRows);
  column_ = std::clamp(column, 1, kTextColumns);
}

void PcDisplay::PutCharacter(std::uint8_t code) {
  const std::array<std::uint8_t, 8>& glyph = VgaGlyph(code);
  Page& page = pages_[drawPage_];
  const int left = (column_ - 1) * 8, top = (row_ - 1) * 8;
  WriteBlankRows(drawPage_, top + 7);
  pixelsWritten_ += 64;
  const std::uint64_t ink = colour_ * 0x0101010101010101ULL;
  for (int y = 0; y < 8; ++y) {
    std::uint64_t mask;
    std::memcpy(&mask, kGlyphRowMasks[glyph[y]].data(), 8);
    const std::uint64_t pixels = mask & ink;
    std::memcpy(page.data() + (top + y) * kScreenWidth + left, &pixels, 8);
  }
  if (++column_ > kTextColumns) EndLine();
}

void PcDisplay::Print(std::string_view text) noexcept {
  for (char c : text)
    PutCharacter(static_cast<std::uint8_t>(c));
}

void PcDisplay::EndLine() {
  column_ = 1;
  // Intentional: there is no scrolling; text that runs off the last row keeps writing on it.
  if (row_ < kTextRows) ++row_;
}

void PcDisplay::BackSpace() {
  if (column_ > 1) {
    --column_;
  } else if (row_ > 1) {
    --row_;
    column_ = kTextColumns;
  } else {
    return;
  }
  const int saveRow = row_, saveColumn = column_;
  PutCharacter(' ');
  row_ = saveRow;
  column_ = saveColumn;
}

}  // namespace purnakka
