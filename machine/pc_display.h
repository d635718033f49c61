#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace purnakka {

inline constexpr int kScreenWidth = 320;
inline constexpr int kScreenHeight = 200;
inline constexpr int kTextRows = 25;
inline constexpr int kTextColumns = 40;

// One video page: a colour index 0..15 per pixel, row by row.
using Page = std::array<std::uint8_t, kScreenWidth * kScreenHeight>;

// The PC's 320x200 16-colour display with two pages, done in software: drawing operations with
// the game's rounding and clipping rule, and the 40x25 text grid in the VGA 8x8 font.
class PcDisplay {
 public:
  PcDisplay();

  // Drawing goes to one page, the other (or the same) is on view.
  void SelectPage(int drawPage, int shownPage);
  int drawPage() const { return drawPage_; }
  int shownPage() const { return shownPage_; }
  const Page& page(int index) const {
    WriteBlankRows(index & 1, kScreenHeight - 1);
    return pages_[index & 1];
  }
  Page& page(int index) {
    WriteBlankRows(index & 1, kScreenHeight - 1);
    return pages_[index & 1];
  }
  const Page& shown() const { return page(shownPage_); }

  // Colour 0 over the drawing page; text cursor to row 1, column 1. The zeros are written when
  // the page is read or drawn on, row by row, and not at all where a box over the whole width
  // comes first: a frame's sky and ground repaint every row anyway.
  void Clear();

  // Coordinates are rounded half to even and clipped; both corners or ends are included. A NaN
  // anywhere draws nothing, nor does a line or point at infinity; huge values are simply far off
  // the screen (a box reaching out to them still covers the screen's part of it).
  void Box(float x1, float y1, float x2, float y2, int colour);
  void Line(float x1, float y1, float x2, float y2, int colour);
  void Point(float x, float y, int colour);
  // The same box on whole-number corners, for the painter that has already rounded them.
  void FillRect(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                std::uint8_t colour);

  // Copies colours onto the drawing page's row y from column x on; the run must lie on the page.
  void CopyRun(int y, int x, const std::uint8_t* colours, int length) {
    WriteBlankRows(drawPage_, y);
    std::uint8_t* row = pages_[drawPage_].data() + y * kScreenWidth + x;
    CopyDown(row, row + kScreenWidth, colours, length);
    pixelsWritten_ += static_cast<std::uint64_t>(length);
  }
  // Columns from..to of a row, both included.
  struct Span {
    int from, to;
  };
  // The drawing page for a painter that copies spans of lines onto its rows itself, none below
  // `lastRow`: the zeros still owed to those rows are written first. The painter counts what it
  // paints with CountPixels.
  std::uint8_t* RowsToPaint(int lastRow) {
    WriteBlankRows(drawPage_, lastRow);
    return pages_[drawPage_].data();
  }
  void CountPixels(std::uint64_t pixels) { pixelsWritten_ += pixels; }
  // Copies the colours of a line at the spans of columns onto every row yFirst..yLast of a page
  // (from RowsToPaint): line[x] is the colour of column x. The spans and rows must lie on the
  // page. Gives the number of pixels copied.
  static std::uint64_t CopySpans(std::uint8_t* page, int yFirst, int yLast,
                                 const std::uint8_t* line, const Span* spans, int count) {
    std::uint8_t* const top = page + yFirst * kScreenWidth;
    const int rows = yLast - yFirst + 1;
    std::uint8_t* const end = top + rows * kScreenWidth;
    int covered = 0;
    for (int k = 0; k < count; ++k) {
      const int x = spans[k].from, length = spans[k].to - x + 1;
      CopyDown(top + x, end + x, line + x, length);
      covered += length;
    }
    return static_cast<std::uint64_t>(covered) * static_cast<std::uint64_t>(rows);
  }
  // The same for one band of the drawing page.
  void CopyBand(int yFirst, int yLast, const std::uint8_t* line, const Span* spans, int count) {
    CountPixels(CopySpans(RowsToPaint(yLast), yFirst, yLast, line, spans, count));
  }

  // Pixels written by boxes, lines, points and text since the display was made (benchmarks
  // compare drawing with plain fills of as many pixels).
  std::uint64_t pixelsWritten() const { return pixelsWritten_; }

  // Text grid, rows and columns counted from 1.
  void SetColour(int colour) { colour_ = static_cast<std::uint8_t>(colour & 15); }
  int colour() const { return colour_; }
  void Locate(int row, int column);
  int cursorRow() const { return row_; }
  int cursorColumn() const { return column_; }
  // Each character paints its whole cell: the letter in the current colour, the rest in 0.
  void Print(std::string_view text) noexcept;
  void EndLine();
  // Rubs out the character left of the cursor (line editing).
  void BackSpace();

 private:
  // The same colours onto the page rows from `row` down to before `end`, one row apart. The copy
  // for the length is chosen once for all the rows: words that overlap, where a call into the
  // library costs more than the copy. A long run goes down the rows in blocks of kBlock bytes,
  // and its rest in as few sixteen-byte words as hold it, overlapping the block before: each
  // block's colours are read once, and no row is stored much more than once.
  static constexpr int kBlock = 64;
  static void CopyDown(std::uint8_t* row, std::uint8_t* end, const std::uint8_t* colours,
                       int length) {
    if (length > kBlock) {
      const int whole = length / kBlock * kBlock;
      for (int x = 0; x < whole; x += kBlock)
        CopyBlockDown<kBlock>(row + x, end + x, colours + x);
      const int rest = length - whole;
      const std::ptrdiff_t at = length - (rest + 15) / 16 * 16;
      if (rest > 48) {
        CopyBlockDown<64>(row + at, end + at, colours + at);
      } else if (rest > 32) {
        CopyBlockDown<48>(row + at, end + at, colours + at);
      } else if (rest > 16) {
        CopyBlockDown<32>(row + at, end + at, colours + at);
      } else if (rest > 0) {
        CopyBlockDown<16>(row + at, end + at, colours + at);
      }
    } else if (length >= 32) {
      for (; row != end; row += kScreenWidth)
        CopyOverlapping<32>(row, colours, length);
    } else if (length >= 16) {
      for (; row != end; row += kScreenWidth)
        CopyOverlapping<16>(row, colours, length);
    } else if (length >= 8) {
      for (; row != end; row += kScreenWidth)
        CopyOverlapping<8>(row, colours, length);
    } else if (length >= 4) {
      for (; row != end; row += kScreenWidth)
        CopyOverlapping<4>(row, colours, length);
    } else {
      for (; row != end; row += kScreenWidth)
        for (int i = 0; i < length; ++i)
          row[i] = colours[i];
    }
  }
  // The same Bytes colours onto each row, read once.
  template <int Bytes>
  static void CopyBlockDown(std::uint8_t* row, std::uint8_t* end, const std::uint8_t* colours) {
    std::uint8_t block[Bytes];
    std::memcpy(block, colours, Bytes);
    for (; row != end; row += kScreenWidth)
      std::memcpy(row, block, Bytes);
  }
  // Writes the zeros still owed to rows up to `lastRow` of a cleared page.
  void WriteBlankRows(int page, int lastRow) const {
    if (lastRow >= blankFrom_[page]) WriteBlankRowsFrom(page, lastRow);
  }
  void WriteBlankRowsFrom(int page, int lastRow) const;
  // A copy of Word to 2 * Word bytes as two words, the second one ending with the run.
  template <int Word>
  static void CopyOverlapping(std::uint8_t* to, const std::uint8_t* from, int length) {
    std::memcpy(to, from, Word);
    std::memcpy(to + length - Word, from + length - Word, Word);
  }
  void PutCharacter(std::uint8_t code);

  // The pages' rows from blankFrom_ down are cleared but not yet written; reading a page writes
  // them, so the pages are mutable.
  mutable std::array<Page, 2> pages_{};
  mutable std::array<int, 2> blankFrom_{kScreenHeight, kScreenHeight};
  int drawPage_ = 0;
  int shownPage_ = 0;
  std::uint8_t colour_ = 15;
  std::uint64_t pixelsWritten_ = 0;
  int row_ = 1;
  int column_ = 1;
};

}  // namespace purnakka
