#include "graphics/opaque_runs.h"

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

void OpaqueRuns::Refresh(const Atlas& atlas, int first, int end) {
  if (first >= end) return;
  const auto n = static_cast<std::size_t>(end - first);
  if (std::memcmp(atlas.data() + first, indexed_.data() + first, n) != 0) Index(atlas);
}

}  // namespace purnakka
