#include "graphics/opaque_runs.h"

#include <algorithm>
#include <cstring>

#include "graphics/graphics_atlas.h"

namespace purnakka {

static_assert(kAtlasSize < 65536, "the run tables hold cell numbers in 16 bits");

OpaqueRuns::OpaqueRuns() {
  Index(indexed_);
}

void OpaqueRuns::Index(const Atlas& atlas) {
  if (&atlas != &indexed_) indexed_ = atlas;
  nextOpaque_[kAtlasSize] = kAtlasSize;
  runEnd_[kAtlasSize] = kAtlasSize;
  for (int i = kAtlasSize - 1; i >= 0; --i) {
    const bool opaque = indexed_[i] < kTransparent;
    nextOpaque_[i] = opaque ? static_cast<std::uint16_t>(i) : nextOpaque_[i + 1];
    // A transparent cell's run ends at itself, so an opaque cell before it ends its run there.
    runEnd_[i] = opaque ? runEnd_[i + 1] : static_cast<std::uint16_t>(i);
  }
}

namespace {

// Whether n bytes match, sixteen at a time with no branch until the end (the last word ending
// with the bytes): a picture is a few dozen bytes, too few for a call to the library's compare,
// which in the browser goes byte by byte.
bool SameBytes(const std::uint8_t* a, const std::uint8_t* b, std::size_t n) {
  using Word = std::uint8_t __attribute__((vector_size(16)));
  if (n < sizeof(Word)) return std::memcmp(a, b, n) == 0;
  Word differ = {};
  for (std::size_t i = 0;; i += sizeof(Word)) {
    const std::size_t at = std::min(i, n - sizeof(Word));
    Word x, y;
    std::memcpy(&x, a + at, sizeof x);
    std::memcpy(&y, b + at, sizeof y);
    differ |= x ^ y;
    if (at == n - sizeof(Word)) break;
  }
  std::uint64_t halves[2];
  std::memcpy(halves, &differ, sizeof halves);
  return (halves[0] | halves[1]) == 0;
}

}  // namespace

void OpaqueRuns::Refresh(const Atlas& atlas, int first, int end) {
  if (first >= end) return;
  const auto n = static_cast<std::size_t>(end - first);
  if (!SameBytes(atlas.data() + first, indexed_.data() + first, n)) Index(atlas);
}

}  // namespace purnakka
