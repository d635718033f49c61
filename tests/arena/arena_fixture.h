#pragma once

#include <cstdint>
#include <initializer_list>

#include "game/game.h"
#include "graphics/graphics_atlas.h"
#include "support/test_game.h"

namespace purnakka::testing {

// A game whose random numbers come from a script and whose pictures are all transparent except
// the cells a test paints in, so the pixels a test reads come from the routine under test.
struct ArenaGame {
  ArenaGame() {
    t.platform.UseRandomSource(&random);
    t.state().graphicsAtlas.fill(kTransparent);
  }
  ~ArenaGame() { t.platform.UseRandomSource(nullptr); }
  ArenaGame(const ArenaGame&) = delete;
  ArenaGame& operator=(const ArenaGame&) = delete;

  void Script(std::initializer_list<float> values) {
    for (float v : values)
      random.Add(v);
  }
  // Makes `count` atlas cells from `offset` on opaque in one colour.
  void PaintAtlas(int offset, int count, std::uint8_t colour) {
    for (int i = 0; i < count; ++i)
      t.state().graphicsAtlas[offset + i] = colour;
  }
  int Pixel(int x, int y) { return t.Pixel(x, y); }

  TestGame t;
  ScriptedRandom random;
  GameState& s = t.state();
  Game& game = t.game;
};

}  // namespace purnakka::testing
