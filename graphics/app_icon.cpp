#include "graphics/app_icon.h"

#include "graphics/graphics_atlas.h"

namespace purnakka {

namespace {
constexpr int kIconPicture = kBossHeadSprite;  // frame 0: looking left, mouth shut
constexpr int kIconCells = 10;
}  // namespace

std::vector<std::uint8_t> DrawAppIcon(int size) {
  std::vector<std::uint8_t> icon(static_cast<std::size_t>(size) * size, kTransparent);
  // Whole pixels per cell keep the picture crisp; the smallest icons simply have a wider margin.
  const int cell = size / kIconCells;
  if (cell < 1) return icon;
  const int margin = (size - cell * kIconCells) / 2;
  const auto& atlas = BuiltInAtlas();
  for (int y = 0; y < cell * kIconCells; ++y) {
    for (int x = 0; x < cell * kIconCells; ++x) {
      const int source = kIconPicture + (y / cell) * kIconCells + x / cell;
      icon[static_cast<std::size_t>(margin + y) * size + margin + x] =
          atlas[static_cast<std::size_t>(source)];
    }
  }
  return icon;
}

}  // namespace purnakka
