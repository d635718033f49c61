// The painter lays a picture row out once and copies it over its band of screen rows; these
// cases hold it to the plain rule of one inclusive box per opaque cell, painted in order.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "graphics/graphics_atlas.h"
#include "graphics/sprite_painter.h"
#include "machine/rounding.h"
#include "support/test_game.h"

namespace purnakka {
namespace {

void PaintBoxPerCell(testing::TestGame& t, int offset, SpriteWindow window, float ox, float oy,
                     float px, float py, float ex, float ey, const ColourMap* colours) {
  const std::int64_t w = RoundHalfEven(ex), h = RoundHalfEven(ey);
  for (int r = window.rowFirst; r <= window.rowLast; ++r) {
    for (int c = window.columnFirst; c <= window.columnLast; ++c) {
      const int index = offset + (r - window.rowFirst) * window.width() + (c - window.columnFirst);
      if (index < 0 || index >= kAtlasSize) continue;
      std::uint8_t v = t.state().graphicsAtlas[index];
      if (colours) v = (*colours)[v];
      if (v >= kTransparent) continue;
      const float x = ox + static_cast<float>(c) * px, y = oy + static_cast<float>(r) * py;
      const std::int64_t left = RoundHalfEven(x), top = RoundHalfEven(y);
      t.screen().FillRect(left, top, left + w, top + h, v);
    }
  }
}

TEST(SpritePainterReferenceTest, PaintsTheSamePixelsAsOneBoxPerCell) {
  testing::TestGame painted, reference;
  painted.state().graphicsAtlas = BuiltInAtlas();
  reference.state().graphicsAtlas = BuiltInAtlas();
  struct Picture {
    SpriteWindow window;
    int offset;
  };
  const Picture pictures[] = {
      {kCentred10x10, kVillainSprite},
      {kCentred6x6, kShellSprite},
      {kStanding10x5, kRockSprite},
      {kStandingLow10x10, kPlantSprite + 100},
      {kCentred6x10, kDigitSprite},
      {kCentred28x10, kLevelWordSprite},
      {kCentred54x10, kBossNameSprite},
      {kCentred57x8, kTitleTopSprite},
      // Windows that reach past either end of the atlas, and one wider than any picture.
      {kCentred10x10, -35},
      {kCentred10x10, kAtlasSize - 64},
      {{-2, 1, -40, 39}, kVillainSprite},
  };
  constexpr int kPictures = sizeof pictures / sizeof pictures[0];
  ColourMap boss, moving;
  boss.Replace(5, 7).Replace(13, 15);
  moving.Replace(12, 16).Replace(16, 9);  // cells that turn transparent, and back
  std::mt19937 random(2024);
  std::uniform_real_distribution<float> position(-80, 400), scale(-12, 30), small(0, 1.5f);
  std::uniform_int_distribution<int> cell(0, kAtlasSize - 1), value(0, 18);
  for (int i = 0; i < 4000; ++i) {
    const int k = i % kPictures;
    const bool tiny = i % 5 == 0;
    const float ox = position(random), oy = position(random) * 0.6f;
    const float px = tiny ? small(random) : scale(random),
                py = tiny ? small(random) : scale(random);
    const float ex = i % 3 == 0 ? px : scale(random) * 0.5f,
                ey = i % 3 == 0 ? py : scale(random) * 0.5f;
    const ColourMap* colours = i % 7 == 0 ? &boss : i % 11 == 0 ? &moving : nullptr;
    // Now and then a cell changes after the pictures were loaded, as tests put their own in.
    if (i % 50 == 0) {
      const int at = cell(random);
      const auto v = static_cast<std::uint8_t>(value(random));
      painted.state().graphicsAtlas[at] = v;
      reference.state().graphicsAtlas[at] = v;
    }
    painted.screen().Clear();
    reference.screen().Clear();
    const Picture& p = pictures[k];
    DrawPitchedSprite(painted.game, p.offset, p.window, ox, oy, px, py, ex, ey, colours);
    PaintBoxPerCell(reference, p.offset, p.window, ox, oy, px, py, ex, ey, colours);
    ASSERT_EQ(painted.screen().page(0), reference.screen().page(0))
        << "case " << i << ": origin " << ox << "," << oy << " pitch " << px << "," << py
        << " extent " << ex << "," << ey;
  }
}

}  // namespace
}  // namespace purnakka
