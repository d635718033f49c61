/*
 * Runs ShowLevelIntro to its end on a headless SceneGame and checks what it leaves behind: the
 * scenery arrays in the game state, the pages and the text colour. Keys are queued before the
 * routine starts, because Await returns only once the screen has ended. One test fixes a single
 * scenery step number by number; the parameterised one goes through episode, level and score to
 * pin down when a password appears and where.
 */
#include "scenes/level_intro.h"

#include <gtest/gtest.h>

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
using testing::ShowsText;

// A space waiting at the first frame ends the screen unseen, with the scenery moved once: the
// rocks (items 0 to 2) by 0.4 of their size, the plants by twice theirs, re-entering at the
// right once past the left edge.
TEST(LevelIntroScenery, ASpaceAtTheFirstFrameLeavesTheSceneryMovedOneStep) {
  // Expected places are worked out by hand. A rock of size 5 at -100 moves 0.4 * 5 = 2 to -102; a
  // plant of size 7 at 50 moves 14 to 36. Only a result below -160 wraps, by adding 320: the rock
  // at -159.9 reaches -160.3 and comes back at 159.7, while the one that lands on -160 stays
  // there.
  const struct {
    float x, size, after;
  } items[] = {
      {-100, 5, -102},         // rock
      {-159.5f, 1.25f, -160},  // rock exactly at the edge: not yet past it
      {-159.9f, 1, 159.7f},    // rock past the edge
      {50, 7, 36},             // plant
      {-159, 1, 159},          // plant past the edge
      {-150, 7, 156},          // plant past the edge, keeping its size
      {159, 2, 155},
      {0, 3.5f, -7},
  };
  SceneGame g;
  // The index decides the kind of item, so the order of the table's rows matters: the first three
  // must be rocks and the rest plants.
  for (int i = 0; i < kSceneryItems; ++i) {
    g.state().sceneryX[i] = items[i].x;
    g.state().scenerySize[i] = items[i].size;
  }
  g.Keys({" "});
  Await(g.platform, ShowLevelIntro(g.game));
  // No frame has been presented, yet the checks below expect the step to have been made: the
  // scenery moves before the key ends the screen.
  EXPECT_EQ(g.platform.framesPresented(), 0);
  for (int i = 0; i < kSceneryItems; ++i) {
    // Places are compared with a float tolerance, since 0.4 has no exact binary form; sizes must
    // come through unchanged and are compared exactly.
    EXPECT_FLOAT_EQ(g.state().sceneryX[i], items[i].after) << "item " << i;
    EXPECT_EQ(g.state().scenerySize[i], items[i].size) << "item " << i;
  }
}

struct PasswordCase {
  const char* name;
  float episode, level, score;
  // Also selects the branch of the test: with nullptr the column is not looked at and row 3 must
  // be blank.
  const char* password;  // nullptr: none
  int column;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of the struct's raw bytes.
void PrintTo(const PasswordCase& c, std::ostream* os) {
  *os << c.name;
}

class LevelIntroPassword : public ::testing::TestWithParam<PasswordCase> {};

TEST_P(LevelIntroPassword, IsShownInLightRedAtTheFirstLevelOfALaterEpisode) {
  const PasswordCase& c = GetParam();
  SceneGame g;
  g.TwoIntroFramesAt(c.episode, c.level, c.score);
  Await(g.platform, ShowLevelIntro(g.game));
  // Frame 1 as shown, frame 2 as left drawn.
  for (const Page* frame : {&g.screen().shown(), &g.drawn()}) {
    // Both passwords are centred on column 21 of 40: nine letters from column 17 end at 25, seven
    // from column 18 end at 24.
    if (c.password) {
      EXPECT_TRUE(ShowsText(*frame, 3, c.column, c.password, 12));
    } else {
      // A text row is 8 pixels high, so a blank one has all 320 * 8 = 2560 pixels in colour 0.
      EXPECT_EQ(PixelsInRows(*frame, 3, 3, 0), kScreenWidth * 8);  // row 3 empty
    }
  }
  // The password's light red stays in force after the screen ends; without a password the colour
  // must still be 7.
  EXPECT_EQ(g.screen().colour(), c.password ? 12 : 7);
}

// Each case without a password breaks one condition: episode 0, a level other than 0, or a score
// of 0. The names become part of the test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(EpisodesAndLevels, LevelIntroPassword,
                         ::testing::Values(PasswordCase{.name = "SecondEpisode",
                                                        .episode = 1,
                                                        .level = 0,
                                                        .score = 9000,
                                                        .password = "KUUSIPUTO",
                                                        .column = 17},
                                           PasswordCase{.name = "ThirdEpisode",
                                                        .episode = 2,
                                                        .level = 0,
                                                        .score = 18000,
                                                        .password = "RANTAPA",
                                                        .column = 18},
                                           PasswordCase{.name = "FirstEpisode",
                                                        .episode = 0,
                                                        .level = 0,
                                                        .score = 100,
                                                        .password = nullptr,
                                                        .column = 0},
                                           PasswordCase{.name = "SecondLevel",
                                                        .episode = 1,
                                                        .level = 1,
                                                        .score = 9000,
                                                        .password = nullptr,
                                                        .column = 0},
                                           PasswordCase{.name = "ThirdLevel",
                                                        .episode = 2,
                                                        .level = 2,
                                                        .score = 18000,
                                                        .password = nullptr,
                                                        .column = 0},
                                           PasswordCase{.name = "StartedByPassword",
                                                        .episode = 1,
                                                        .level = 0,
                                                        .score = 0,
                                                        .password = nullptr,
                                                        .column = 0},
                                           PasswordCase{.name = "StartedByOtherPassword",
                                                        .episode = 2,
                                                        .level = 0,
                                                        .score = 0,
                                                        .password = nullptr,
                                                        .column = 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace purnakka
