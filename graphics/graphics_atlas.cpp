#include "graphics/graphics_atlas.h"

#include "game/game.h"

namespace purnakka {

// Stand-in until the pixel art is drawn: every cell transparent.
const std::array<std::uint8_t, kAtlasSize>& BuiltInAtlas() {
  static const std::array<std::uint8_t, kAtlasSize> atlas = [] {
    std::array<std::uint8_t, kAtlasSize> a{};
    a.fill(kTransparent);
    return a;
  }();
  return atlas;
}

std::span<const AtlasPicture> AtlasPictures() { return {}; }

void LoadGraphics(Game& game) {
  GameState& s = game.state;
  s.graphicsAtlas = BuiltInAtlas();
  for (int i = 0; i < kRainDrops; ++i) {
    s.rainX[i] = game.platform.Random() * 319;
    s.rainY[i] = game.platform.Random() * 199;
  }
}

}  // namespace purnakka
