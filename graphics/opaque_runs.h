#pragma once

#include <array>
#include <cstdint>

#include "game/game_state.h"

namespace purnakka {

// Where the runs of opaque cells (values below 16) of the atlas lie, worked out once when the
// pictures load, so that the painter walks a picture row's runs rather than testing every cell.
// The values the runs came from are kept: cells changed since (tests put pictures of their own
// in) are noticed and the runs worked out again.
class OpaqueRuns {
 public:
  using Atlas = std::array<std::uint8_t, kAtlasSize>;

  OpaqueRuns();

  // Works out the runs of these values.
  void Index(const Atlas& atlas);
  // Cells [first, end) of `atlas` as the runs were worked out from: if not, works them out again.
  void Refresh(const Atlas& atlas, int first, int end);
  // The first opaque cell at or after cell i (kAtlasSize when none), and for an opaque cell the
  // end of its run. Cells walked must have been refreshed.
  int FirstOpaque(int i) const { return nextOpaque_[i]; }
  int RunEnd(int i) const { return runEnd_[i]; }
  // The same tables, for walks that keep them at hand.
  const std::uint16_t* firstOpaque() const { return nextOpaque_.data(); }
  const std::uint16_t* runEnd() const { return runEnd_.data(); }

 private:
  Atlas indexed_{};
  // For each cell (and one past the last): the first opaque cell at or after it, and where the
  // opaque run holding it ends (the cell itself when it is transparent).
  std::array<std::uint16_t, kAtlasSize + 1> nextOpaque_{};
  std::array<std::uint16_t, kAtlasSize + 1> runEnd_{};
};

}  // namespace purnakka
