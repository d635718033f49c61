#include "scenes/ending.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "support/page_pixels.h"
#include "support/run_task.h"
#include "support/screen_text.h"
#include "support/test_game.h"

namespace purnakka {
namespace {

using testing::Await;
using testing::PixelsInRows;
using testing::SceneGame;
using testing::ScriptedRandom;
using testing::ShowsText;

TEST(EndingFrames, AlwaysRunsItsFullLengthAndReadsNoKey) {
  SceneGame g;
  g.Keys({" ", "\x1b"});
  Await(g.platform, ShowEnding(g.game));
  EXPECT_EQ(g.platform.framesPresented(), 600);
  EXPECT_EQ(g.platform.ReadKey(), " ");
  EXPECT_EQ(g.platform.ReadKey(), "\x1b");
}

struct Head {
  float y, dy, shake;
};

// The head's height and speed and the shake after every frame, by frame number.
std::map<long, Head> WatchHead(SceneGame& g) {
  std::map<long, Head> heads;
  g.Watch([&](const Page&) {
    heads[g.platform.framesPresented()] = {g.state().bossY, g.state().bossDy, g.state().shake};
  });
  Await(g.platform, ShowEnding(g.game));
  return heads;
}

// In single precision the head bounces in these frames, each landing jolting the ground, and
// comes to rest in frame 191; its sideways hops do not matter.
TEST(EndingHead, BouncesInTheFramesOfSinglePrecisionAndComesToRest) {
  SceneGame g;  // the port's own random numbers
  std::map<long, Head> heads = WatchHead(g);
  EXPECT_EQ(heads[100].y, -50);
  EXPECT_EQ(heads[101].y, -39);
  std::vector<long> bounces;
  long rest = 0;
  for (long f = 2; f <= 600; ++f) {
    const Head& now = heads[f];
    if (now.y == 130 && now.dy < 0) {
      bounces.push_back(f);
      EXPECT_EQ(now.shake, std::max(heads[f - 1].shake - 1, 0.0f) + 5) << "frame " << f;
    }
    if (rest == 0 && now.y == 130 && now.dy == 0) rest = f;
    if (rest != 0) {
      EXPECT_EQ(now.y, 130) << "frame " << f;
    }
  }
  EXPECT_EQ(bounces, (std::vector<long>{112, 142, 162, 175, 183, 188}));
  EXPECT_EQ(rest, 191);
}

// With every random number 0.5 the three villains hop up and down together under the falling
// head, which meets them in frame 110.
TEST(EndingHead, CrushesTheVillainsItMeetsWhileMoving) {
  SceneGame g;
  ScriptedRandom random;
  g.platform.UseRandomSource(&random);
  std::map<long, std::array<float, 3>> health;
  g.Watch([&](const Page&) { health[g.platform.framesPresented()] = g.state().enemyHealth; });
  Await(g.platform, ShowEnding(g.game));
  EXPECT_EQ(health[109], (std::array<float, 3>{1, 1, 1}));
  EXPECT_EQ(health[110], (std::array<float, 3>{0, 0, 0}));
}

// The captions are in the text colour in force, which the ending never sets.
TEST(EndingCaptions, ComeInTheirFrameRangesInTheColourInForce) {
  const struct {
    long first, last;
    const char* upper;  // row 22, column 2
    const char* lower;  // row 23
    int lowerColumn;
  } captions[] = {
      {101, 200, "          Paha herra Vompanen         ", "              on kuollut              ",
       2},
      {251, 350, "            T\x84h\x84nk\x94 kaikki            ",
       "            todella loppuu?           ", 2},
      {401, 500, nullptr, " Mahdollisesti ", 14},
  };
  SceneGame g;
  g.screen().SetColour(12);  // as the third episode's password left it
  g.Watch([&](const Page& page) {
    const long frame = g.platform.framesPresented();
    for (const auto& c : captions) {
      if (frame < c.first || frame > c.last) continue;
      if (c.upper) {
        EXPECT_TRUE(ShowsText(page, 22, 2, c.upper, 12)) << "frame " << frame;
      } else {
        EXPECT_EQ(PixelsInRows(page, 22, 22, 12), 0) << "frame " << frame;
      }
      EXPECT_TRUE(ShowsText(page, 23, c.lowerColumn, c.lower, 12)) << "frame " << frame;
      return;
    }
    EXPECT_EQ(PixelsInRows(page, 22, 23, 12), 0) << "frame " << frame;
  });
  Await(g.platform, ShowEnding(g.game));
  EXPECT_EQ(g.screen().colour(), 12);
}

}  // namespace
}  // namespace purnakka
