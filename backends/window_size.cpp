/*
 * Bounds a window size in two independent ways, without shared state: one shrinks both sides
 * together, the other limits each side alone.
 */
#include "backends/window_size.h"

#include <algorithm>
#include <numeric>

namespace purnakka {

WindowSize FitWindowSize(WindowSize wanted, WindowSize usable, WindowSize smallest) {
  if (wanted.width <= usable.width && wanted.height <= usable.height) return wanted;
  // The shape in its smallest whole steps: 4 x 3 for 320 x 240, 8 x 5 for 320 x 200.
  const int step = std::gcd(wanted.width, wanted.height);
  const int across = wanted.width / step;
  const int down = wanted.height / step;
  // The tighter side decides: 960 x 720 in 1000 x 700 gives min(250, 233) steps, so 932 x 699.
  const int steps = std::min(usable.width / across, usable.height / down);
  const WindowSize fitted{steps * across, steps * down};
  if (fitted.width < smallest.width || fitted.height < smallest.height) return smallest;
  return fitted;
}

WindowSize KeepWithin(WindowSize wanted, WindowSize usable, WindowSize smallest) {
  // The minimum is applied last, so it wins where the usable area is smaller still.
  return {std::max(std::min(wanted.width, usable.width), smallest.width),
          std::max(std::min(wanted.height, usable.height), smallest.height)};
}

}  // namespace purnakka
