#include "scenes/opening_story.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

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

struct EscapeCase {
  const char* name;
  long escapeAfter;  // the Escape comes once this many frames are presented; -1: never
  long frames;
};

void PrintTo(const EscapeCase& c, std::ostream* os) {
  *os << c.name;
}

class OpeningStoryFrames : public ::testing::TestWithParam<EscapeCase> {};

// 200 frames of banner, then 600 of story; Escape cuts short the phase it comes in. Every other
// frame's key is dropped.
TEST_P(OpeningStoryFrames, LastUntilTheEndOrAnEscape) {
  const long escapeAfter = GetParam().escapeAfter;
  SceneGame g;
  g.screen().SetColour(4);
  g.platform.PushKey(escapeAfter == 0 ? "\x1b" : "a");
  g.Watch([&](const Page&) {
    g.platform.PushKey(g.platform.framesPresented() == escapeAfter ? "\x1b" : "a");
  });
  Await(g.platform, ShowOpeningStory(g.game));
  EXPECT_EQ(g.platform.framesPresented(), GetParam().frames);
  EXPECT_EQ(g.screen().colour(), 15);  // the banner always leaves the captions' colour
}

INSTANTIATE_TEST_SUITE_P(Keys, OpeningStoryFrames,
                         ::testing::Values(EscapeCase{"NoEscape", -1, 800},
                                           EscapeCase{"EscapeFirstBannerFrame", 0, 600},
                                           EscapeCase{"EscapeLastBannerFrame", 199, 799},
                                           EscapeCase{"EscapeFirstStoryFrame", 200, 200},
                                           EscapeCase{"EscapeMidStory", 450, 450},
                                           EscapeCase{"EscapeLastStoryFrame", 799, 799}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OpeningStoryFramesAtStartUp, Are800WithoutAnyKey) {
  SceneGame g;
  Await(g.platform, ShowOpeningStory(g.game));
  EXPECT_EQ(g.platform.framesPresented(), 800);
}

// The story's actors after each of its frames, by story frame number.
struct Actors {
  float bossX, bossY, bossHeadY, shake;
  std::array<float, 3> health, frame;
};

class OpeningStoryRun : public ::testing::Test {
 protected:
  // The whole story after an Escape on the banner. With every random number 0.5 the three
  // villains hop up and down together at x 159.5, the boss lands straight down and the horizon
  // stays still.
  void RunStory() {
    g.platform.UseRandomSource(&random);
    g.Keys({"\x1b"});
    g.Watch([this](const Page& page) {
      const GameState& s = g.state();
      const long frame = g.platform.framesPresented();
      actors[frame] = {s.bossX, s.bossY, s.bossHeadY, s.shake, {}, {}};
      for (int i = 0; i < 3; ++i) {
        actors[frame].health[i] = s.enemyHealth[i];
        actors[frame].frame[i] = s.enemyFrame[i];
      }
      CheckCaption(page, frame);
    });
    Await(g.platform, ShowOpeningStory(g.game));
    ASSERT_EQ(g.platform.framesPresented(), 600);
  }

  void CheckCaption(const Page& page, long frame) {
    static const struct {
      long first, last;
      const char* upper;
      const char* lower;
    } captions[] = {
        {101, 200, "          Paha herra Vompanen         ",
         "     saapuu Pohjakummun kaupunkiin    "},
        {251, 350, "    H\x84nen hulluksi tekev\x84 kojeensa    ",
         "  muuttaa ihmiset raivop\x84\x84murhaajiksi "},
        {401, 500, "     On aika puhkoa konnilta mahat    ",
         "          Mit\x84 viel\x84 odotat?          "},
    };
    for (const auto& c : captions) {
      if (frame < c.first || frame > c.last) continue;
      EXPECT_TRUE(ShowsText(page, 22, 2, c.upper, 15)) << "frame " << frame;
      EXPECT_TRUE(ShowsText(page, 23, 2, c.lower, 15)) << "frame " << frame;
      return;
    }
    EXPECT_EQ(PixelsInRows(page, 22, 23, 15), 0) << "frame " << frame;
  }

  SceneGame g;
  ScriptedRandom random;
  std::map<long, Actors> actors;
};

TEST_F(OpeningStoryRun, CaptionsComeInTheirFrameRanges) {
  RunStory();
}

TEST_F(OpeningStoryRun, TheBossFallsFromFrame51AndFirstLandsInFrame66) {
  RunStory();
  EXPECT_EQ(actors[50].bossY, 0);
  EXPECT_EQ(actors[51].bossY, 1);
  EXPECT_EQ(actors[51].bossHeadY, 1 - 7 * 19);  // his rows 19 pixels apart
  EXPECT_EQ(actors[62].bossHeadY - actors[62].bossY, -7 * 8);
  EXPECT_LT(actors[65].bossY, 130);
  EXPECT_EQ(actors[65].shake, 0);
  EXPECT_EQ(actors[66].bossY, 130);
  EXPECT_EQ(actors[66].shake, 5);
  EXPECT_EQ(actors[67].shake, 4);
  // From frame 271 on he is left where frame 270 put him.
  EXPECT_NE(actors[270].bossY, actors[269].bossY);
  for (long f = 271; f <= 600; ++f) {
    EXPECT_EQ(actors[f].bossX, actors[270].bossX);
    EXPECT_EQ(actors[f].bossY, actors[270].bossY);
  }
}

// Villain 0 stands on the other two all the time, but kills them only from frame 301; they lie
// dead from the following frame on, and he lives.
TEST_F(OpeningStoryRun, TheKillingStartsInFrame301) {
  RunStory();
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(actors[300].health[i], 1) << i;
  EXPECT_EQ(actors[301].health[0], 1);
  EXPECT_EQ(actors[301].health[1], 0);
  EXPECT_EQ(actors[301].health[2], 0);
  EXPECT_NE(actors[301].frame[1], 4);
  EXPECT_EQ(actors[302].frame[1], 4);
  EXPECT_EQ(actors[302].frame[2], 4);
  EXPECT_EQ(actors[600].health[0], 1);
}

// The set-up draws the villains' places, then each tree's place and size.
TEST(OpeningStorySetUp, DrawsItsRandomNumbersInOrder) {
  SceneGame g;
  ScriptedRandom random{0.1f, 0.2f, 0.3f, 0.25f, 0.5f, 0.5f, 0.0f, 0.75f, 1.0f / 7};
  g.platform.UseRandomSource(&random);
  g.Keys({"\x1b", "\x1b"});  // out of the banner, then out of the story at its first frame
  Await(g.platform, ShowOpeningStory(g.game));
  const GameState& s = g.state();
  EXPECT_FLOAT_EQ(s.enemyX[0], 0.1f * 319);
  EXPECT_FLOAT_EQ(s.enemyX[1], 0.2f * 319);
  EXPECT_FLOAT_EQ(s.enemyX[2], 0.3f * 319);
  EXPECT_FLOAT_EQ(s.sceneryX[3], -80);
  EXPECT_FLOAT_EQ(s.scenerySize[3], 4.5f);
  EXPECT_FLOAT_EQ(s.sceneryX[4], 0);
  EXPECT_FLOAT_EQ(s.scenerySize[4], 1);
  EXPECT_FLOAT_EQ(s.sceneryX[5], 80);
  EXPECT_FLOAT_EQ(s.scenerySize[5], 2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(s.enemySize[i], 4);
    EXPECT_EQ(s.enemyHealth[i], 1);
  }
}

}  // namespace
}  // namespace purnakka
