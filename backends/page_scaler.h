#pragma once

#include <cstdint>
#include <vector>

#include "backends/page_changes.h"
#include "machine/pc_display.h"

namespace purnakka {

// Scales a page up to a window of any size, crisply: the picture keeps its shape (4:3 as a CRT
// showed the 200 lines, or the plain 16:10) with black bars around it; each axis that is a whole
// multiple of the page is scaled by repeating pixels, any other by a whole-number upscale
// followed by one smooth (linear) downscale, so no pixel is blurred more than it must be.
class PageScaler {
 public:
  struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
  };

  // Output pixels are 32-bit words with 8-bit channels at these shifts (alpha, if any, set to
  // full by `opaque`).
  PageScaler(int redShift, int greenShift, int blueShift, std::uint32_t opaque);

  // Chooses the picture's place in an output of this size.
  void Resize(int outputWidth, int outputHeight, bool keepAspect);
  const Rect& picture() const { return picture_; }

  // Writes the output (picture and bars); pitch in bytes. After the first call following a
  // Resize, only the rows that the page's changes reach are written again, so `out` must keep
  // what was written before. Gives the rows written, first to last (empty when none).
  struct Rows {
    int first = 0, last = -1;
  };
  Rows Scale(const Page& page, std::uint32_t* out, int pitchBytes);

 private:
  // Where an output pixel along one axis takes its colour from: two page pixels and the weight
  // (0..256) of the second.
  struct Tap {
    std::uint16_t first, second, weight;
  };
  static std::vector<Tap> Taps(int source, int target);
  void ScaleRow(const std::uint8_t* pageRow, std::uint32_t* out) const;

  std::uint32_t colours_[16];
  std::uint32_t black_;
  int outputWidth_ = 0, outputHeight_ = 0;
  Rect picture_;
  std::vector<Tap> columns_, rows_;
  int columnFactor_ = 0;                // the whole factor across, or 0
  PageChanges changes_;                 // the rows changed since the last call
  bool fresh_ = false;                  // the output holds nothing of ours yet
  std::vector<std::uint32_t> widened_;  // each page row at the picture's width
  bool widenedDone_[kScreenHeight] = {};
};

}  // namespace purnakka
