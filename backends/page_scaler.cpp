/*
 * Turns pages of palette indexes into 32-bit pixels at the size of the output. Resize must come
 * first: it places the picture and works out, through Taps, which page pixels each output column
 * and row draws on. Scale then asks changes_ which page rows differ, widens those it needs with
 * ScaleRow and copies or blends them into the output rows. The first Scale after a Resize also
 * paints the black bars; later ones leave them alone.
 */
#include "backends/page_scaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "machine/palette.h"

namespace purnakka {
namespace {

constexpr int kAspectHeight = 240;  // 200 lines shown at 4:3

// Writes `factor` copies of a colour; the usual factors get loops of fixed length.
inline std::uint32_t* Repeat(std::uint32_t* out, std::uint32_t c, int factor) {
  // Gives the place after the last copy, so that calls can be chained along a row.
  switch (factor) {
    case 1:
      out[0] = c;
      return out + 1;
    case 2:
      out[0] = out[1] = c;
      return out + 2;
    case 3:
      out[0] = out[1] = out[2] = c;
      return out + 3;
    case 4:
      out[0] = out[1] = out[2] = out[3] = c;
      return out + 4;
    default:
      for (int k = 0; k < factor; ++k)
        out[k] = c;
      return out + factor;
  }
}

std::uint32_t Blend(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  if (weight == 0 || a == b) return a;
  const std::uint32_t keep = 256 - weight;
  // Red and blue are blended in one multiplication, the empty byte above each taking its product.
  // The two weights add up to 256, so nothing overflows 32 bits. Halfway (128) from 0 to 0xAA
  // gives 0x55.
  const std::uint32_t redBlue =
      (((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * weight) >> 8) & 0xFF00FFu;
  const std::uint32_t green = (((a & 0xFF00u) * keep + (b & 0xFF00u) * weight) >> 8) & 0xFF00u;
  return redBlue | green | (a & 0xFF000000u);
}

}  // namespace

PageScaler::PageScaler(int redShift, int greenShift, int blueShift, std::uint32_t opaque) {
  for (int i = 0; i < 16; ++i) {
    colours_[i] = (std::uint32_t{kPalette[i].r} << redShift) |
                  (std::uint32_t{kPalette[i].g} << greenShift) |
                  (std::uint32_t{kPalette[i].b} << blueShift) | opaque;
  }
  black_ = opaque;
}

std::vector<PageScaler::Tap> PageScaler::Taps(int source, int target) {
  std::vector<Tap> taps(static_cast<std::size_t>(std::max(target, 0)));
  if (target <= 0) return taps;
  // On a whole multiple each output pixel has one source: with 320 to 640, output 5 takes pixel 2.
  if (target % source == 0) {
    const int factor = target / source;
    for (int o = 0; o < target; ++o)
      taps[o] = {static_cast<std::uint16_t>(o / factor), 0, 0};
    for (Tap& t : taps)
      t.second = t.first;
    return taps;
  }
  // Upscale by the whole number that reaches past the target, then sample it linearly.
  const int factor = (target + source - 1) / source;
  const double upscaled = static_cast<double>(source) * factor;
  for (int o = 0; o < target; ++o) {
    const double u = std::clamp((o + 0.5) * upscaled / target - 0.5, 0.0, upscaled - 1);
    const int left = static_cast<int>(std::floor(u));
    const int right = std::min(left + 1, static_cast<int>(upscaled) - 1);
    const auto weight = static_cast<std::uint16_t>(std::lround((u - left) * 256));
    const int a = left / factor, b = right / factor;
    // Both neighbours often come from the same page pixel; weight 0 then lets Scale copy the row
    // instead of blending it.
    taps[o] = {static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b),
               static_cast<std::uint16_t>(a == b ? 0 : std::min<int>(weight, 256))};
  }
  return taps;
}

void PageScaler::Resize(int outputWidth, int outputHeight, bool keepAspect) {
  outputWidth_ = std::max(outputWidth, 0);
  outputHeight_ = std::max(outputHeight, 0);
  const int shapeHeight = keepAspect ? kAspectHeight : kScreenHeight;
  Rect r{0, 0, outputWidth_, outputHeight_};
  // Compares the shapes by cross-multiplying. An output of 1920x1080 at 4:3 is too wide, so the
  // picture is 1080 * 320 / 240 = 1440 across, with 240 of bar on each side.
  if (static_cast<long>(outputWidth_) * shapeHeight >
      static_cast<long>(outputHeight_) * kScreenWidth) {
    r.width = static_cast<int>(static_cast<long>(outputHeight_) * kScreenWidth / shapeHeight);
  } else {
    r.height = static_cast<int>(static_cast<long>(outputWidth_) * shapeHeight / kScreenWidth);
  }
  r.x = (outputWidth_ - r.width) / 2;
  r.y = (outputHeight_ - r.height) / 2;
  picture_ = r;
  // Both are needed: fresh_ brings the bars back, Forget the picture's rows.
  fresh_ = true;
  changes_.Forget();
  columns_ = Taps(kScreenWidth, r.width);
  columnFactor_ = r.width > 0 && r.width % kScreenWidth == 0 ? r.width / kScreenWidth : 0;
  rows_ = Taps(kScreenHeight, r.height);
}

void PageScaler::ScaleRow(const std::uint8_t* pageRow, std::uint32_t* out) const {
  if (columnFactor_ > 0) {  // a whole multiple across: each pixel repeated
    for (int x = 0; x < kScreenWidth; ++x)
      out = Repeat(out, colours_[pageRow[x] & 15], columnFactor_);
    return;
  }
  for (std::size_t x = 0; x < columns_.size(); ++x) {
    const Tap& t = columns_[x];
    out[x] = Blend(colours_[pageRow[t.first] & 15], colours_[pageRow[t.second] & 15], t.weight);
  }
}

PageScaler::Rows PageScaler::Scale(const Page& page, std::uint32_t* out, int pitchBytes) {
  // Steps in bytes, because the pitch may be larger than the width of a row.
  auto rowAt = [&](int y) {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(out) +
                                            static_cast<std::ptrdiff_t>(y) * pitchBytes);
  };
  const bool all = fresh_;
  fresh_ = false;
  bool changed[kScreenHeight];
  changes_.Take(page, changed);
  // Each page row is widened once; the output rows are copies or blends of widened rows.
  const std::size_t width = static_cast<std::size_t>(picture_.width);
  widened_.resize(width * kScreenHeight);
  // Widened rows last for one call only, since the next page may differ.
  std::fill(std::begin(widenedDone_), std::end(widenedDone_), false);
  auto widened = [&](int pageRow) {
    std::uint32_t* row = widened_.data() + width * static_cast<std::size_t>(pageRow);
    if (!widenedDone_[pageRow]) {
      ScaleRow(page.data() + pageRow * kScreenWidth, row);
      widenedDone_[pageRow] = true;
    }
    return row;
  };
  Rows written;
  auto mark = [&](int y) {
    if (written.last < written.first) written.first = y;
    written.last = y;
  };
  for (int y = 0; y < outputHeight_; ++y) {
    std::uint32_t* row = rowAt(y);
    const int inside = y - picture_.y;
    if (inside < 0 || inside >= picture_.height) {
      if (all) {
        std::fill(row, row + outputWidth_, black_);
        mark(y);
      }
      continue;
    }
    const Tap& t = rows_[inside];
    // A blended row depends on two page rows and is written again when either has changed.
    if (!changed[t.first] && !changed[t.second]) continue;
    mark(y);
    if (all) {
      std::fill(row, row + picture_.x, black_);
      std::fill(row + picture_.x + picture_.width, row + outputWidth_, black_);
    }
    std::uint32_t* dest = row + picture_.x;
    if (t.weight == 0) {
      std::memcpy(dest, widened(t.first), sizeof(std::uint32_t) * width);
      continue;
    }
    const std::uint32_t* a = columnFactor_ > 0 ? nullptr : widened(t.first);
    // Blending before repeating gives the same colours as blending widened rows, with one blend
    // for each page pixel.
    if (columnFactor_ > 0) {
      // Across, each page pixel is `columnFactor_` equal pixels: blend it once.
      const std::uint8_t* pa = page.data() + t.first * kScreenWidth;
      const std::uint8_t* pb = page.data() + t.second * kScreenWidth;
      for (int x = 0; x < kScreenWidth; ++x) {
        dest = Repeat(dest, Blend(colours_[pa[x] & 15], colours_[pb[x] & 15], t.weight),
                      columnFactor_);
      }
      continue;
    }
    // Row `a` stays valid through this call, as widened_ got its full size before the loop.
    const std::uint32_t* b = widened(t.second);
    for (std::size_t x = 0; x < width; ++x)
      dest[x] = Blend(a[x], b[x], t.weight);
  }
  return written;
}

}  // namespace purnakka
