// What the level intro and the boss intro share: their length, the space that ends them, the
// score line and the spinning digit.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "graphics/graphics_atlas.h"
#include "scenes/boss_intro.h"
#include "scenes/level_intro.h"
#include "support/page_pixels.h"
#include "support/run_task.h"
#include "support/screen_text.h"
#include "support/test_game.h"

namespace purnakka {
namespace {

using testing::Await;
using testing::PixelOf;
using testing::PixelsInRows;
using testing::SceneGame;
using testing::ShowsText;

using Routine = Task<> (*)(Game&);

// One run of an intro: the keys are all waiting before it starts, and `frames` is how many frames
// it must have presented when it returns. The name becomes part of the test's name, so it must be
// unique and hold only letters, digits and underscores.
struct FrameCase {
  const char* name;
  Routine routine;
  std::vector<std::string> keys;
  long frames;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FrameCase; without it a failure would show the case as raw bytes.
void PrintTo(const FrameCase& c, std::ostream* os) {
  *os << c.name;
}

class IntroFrames : public ::testing::TestWithParam<FrameCase> {};

// The expected counts fit one key read per frame, before that frame is presented: a space that is
// the nth key leaves n - 1 frames. With "a", "b", " " the first two keys cost a frame each and the
// space ends the third before it is shown, giving 2. Other keys, Escape and Enter among them, are
// used up without shortening the run.
TEST_P(IntroFrames, LastUntilTheirEndOrTheFirstSpace) {
  SceneGame g;
  g.state().score = 1500;
  for (const std::string& key : GetParam().keys)
    g.platform.PushKey(key);
  Await(g.platform, GetParam().routine(g.game));
  EXPECT_EQ(g.platform.framesPresented(), GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, IntroFrames,
    ::testing::Values(
        FrameCase{.name = "LevelNoKey", .routine = ShowLevelIntro, .keys = {}, .frames = 181},
        FrameCase{.name = "LevelOtherKeys",
                  .routine = ShowLevelIntro,
                  .keys = {"a", "\x1b", "\r"},
                  .frames = 181},
        FrameCase{.name = "LevelSpaceFirst", .routine = ShowLevelIntro, .keys = {" "}, .frames = 0},
        FrameCase{.name = "LevelSpaceThird",
                  .routine = ShowLevelIntro,
                  .keys = {"a", "b", " "},
                  .frames = 2},
        FrameCase{.name = "BossNoKey", .routine = ShowBossIntro, .keys = {}, .frames = 91},
        FrameCase{.name = "BossOtherKeys",
                  .routine = ShowBossIntro,
                  .keys = {"\x1b", std::string("\0H", 2)},
                  .frames = 91},
        FrameCase{.name = "BossSpaceFirst", .routine = ShowBossIntro, .keys = {" "}, .frames = 0},
        FrameCase{
            .name = "BossSpaceSecond", .routine = ShowBossIntro, .keys = {"x", " "}, .frames = 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The game state an intro starts from and the colour its score line must have in each of two
// frames. Where a line is expected the score has to be 2500, because the test looks for that
// number literally.
struct ScoreCase {
  const char* name;
  Routine routine;
  float episode, level, score;
  int firstColour, laterColour;  // of the line in frames 1 and 2; 0: no line
};

void PrintTo(const ScoreCase& c, std::ostream* os) {
  *os << c.name;
}

class IntroScoreLine : public ::testing::TestWithParam<ScoreCase> {};

// Frame 1 is presented, frame 2 is left drawn by the space that ends the screen.
TEST_P(IntroScoreLine, IsWrittenInTheColourInForce) {
  // The two frames are on different pages when the routine returns: frame 1 on the page on view,
  // frame 2 on the page being drawn. The check on the frame count comes first because with any
  // other count the two pages would not hold these frames.
  const ScoreCase& c = GetParam();
  SceneGame g;
  g.TwoIntroFramesAt(c.episode, c.level, c.score);
  Await(g.platform, c.routine(g.game));
  ASSERT_EQ(g.platform.framesPresented(), 1);
  const Page* frames[] = {&g.screen().shown(), &g.drawn()};
  const int colours[] = {c.firstColour, c.laterColour};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i + 1);
    if (colours[i] == 0) {
      // With no line, the whole text row, 8 pixels high and as wide as the screen, must be in the
      // ground's colour 3; a single pixel of text would lower the count.
      EXPECT_EQ(PixelsInRows(*frames[i], 23, 23, 3), kScreenWidth * 8);  // ground only
    } else {
      EXPECT_TRUE(ShowsText(*frames[i], 23, 3, " Pisteet - 2500 ", colours[i]));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, IntroScoreLine,
    ::testing::Values(ScoreCase{.name = "LevelFirstGame",
                                .routine = ShowLevelIntro,
                                .episode = 0,
                                .level = 0,
                                .score = 0,
                                .firstColour = 0,
                                .laterColour = 0},
                      // A password game starts without points: no score and no password.
                      ScoreCase{.name = "LevelPasswordGame",
                                .routine = ShowLevelIntro,
                                .episode = 1,
                                .level = 0,
                                .score = 0,
                                .firstColour = 0,
                                .laterColour = 0},
                      ScoreCase{.name = "LevelLater",
                                .routine = ShowLevelIntro,
                                .episode = 0,
                                .level = 1,
                                .score = 2500,
                                .firstColour = 7,
                                .laterColour = 7},
                      // The password of frame 1 sets colour 12 for every later line.
                      ScoreCase{.name = "LevelWithPassword",
                                .routine = ShowLevelIntro,
                                .episode = 1,
                                .level = 0,
                                .score = 2500,
                                .firstColour = 7,
                                .laterColour = 12},
                      ScoreCase{.name = "BossNoScore",
                                .routine = ShowBossIntro,
                                .episode = 0,
                                .level = 3,
                                .score = 0,
                                .firstColour = 0,
                                .laterColour = 0},
                      ScoreCase{.name = "Boss",
                                .routine = ShowBossIntro,
                                .episode = 2,
                                .level = 3,
                                .score = 2500,
                                .firstColour = 7,
                                .laterColour = 7}),
    [](const auto& info) { return std::string(info.param.name); });

// The state an intro starts from and the digit it must then show. The level intro counts through
// the episodes, three levels to each: 3 * episode + level + 1, so episode 2, level 2 gives 9. The
// boss intro shows episode + 1, whatever the level.
struct DigitCase {
  Routine routine;
  float episode, level;
  int digit;
};

// At the first frame the digit stands at (190, 100), squeezed to one pixel column at x 190 with
// its rows 8 pixels apart; y 80 is inside its third row.
constexpr int kDigitX = 190;
constexpr int kDigitUpperY = 80;
// The picture has ten rows, so this one is seven rows, or 56 pixels, below the third: 138 here
// matches y 82 there.
constexpr int kDigitBottomY = 138;  // its last row, on the ground

// This suite has no name generator, so its tests are only numbered; this text is what tells in a
// failure which intro and digit were meant.
void PrintTo(const DigitCase& c, std::ostream* os) {
  *os << (c.routine == ShowBossIntro ? "boss" : "level") << " intro, digit " << c.digit;
}

class IntroDigit : public ::testing::TestWithParam<DigitCase> {};

TEST_P(IntroDigit, ShowsTheNumberOfTheLevelOrEpisode) {
  SceneGame g;
  // Each digit's picture takes 60 entries and is filled with its own number as the colour, so the
  // colour of one pixel tells which picture was drawn. Colours 1 to 9 also keep clear of 12, which
  // the boss intro repaints.
  for (int n = 1; n <= 9; ++n)
    g.PaintPicture(kDigitSprite + 60 * (n - 1), 60, n);
  g.state().episode = GetParam().episode;
  g.state().level = GetParam().level;
  // The space ends the intro before anything is presented, so the first frame is found on the
  // drawn page, not on the one on view.
  g.Keys({" "});
  Await(g.platform, GetParam().routine(g.game));
  EXPECT_EQ(PixelOf(g.drawn(), kDigitX, kDigitUpperY), GetParam().digit);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, IntroDigit,
    ::testing::Values(DigitCase{.routine = ShowLevelIntro, .episode = 0, .level = 0, .digit = 1},
                      DigitCase{.routine = ShowLevelIntro, .episode = 0, .level = 2, .digit = 3},
                      DigitCase{.routine = ShowLevelIntro, .episode = 1, .level = 0, .digit = 4},
                      DigitCase{.routine = ShowLevelIntro, .episode = 1, .level = 1, .digit = 5},
                      DigitCase{.routine = ShowLevelIntro, .episode = 2, .level = 2, .digit = 9},
                      DigitCase{.routine = ShowBossIntro, .episode = 0, .level = 3, .digit = 1},
                      DigitCase{.routine = ShowBossIntro, .episode = 1, .level = 3, .digit = 2},
                      DigitCase{.routine = ShowBossIntro, .episode = 2, .level = 3, .digit = 3}));

// Both intros draw the same pictures, so the level intro serves as the control: its light red
// stays 12 while the boss intro turns it into 11.
TEST(IntroDigitColours, TheBossIntroPaintsTheLightRedLightCyanAndKeepsTheShadow) {
  const struct {
    Routine routine;
    int light;
  } cases[] = {{ShowLevelIntro, 12}, {ShowBossIntro, 11}};
  for (const auto& c : cases) {
    SceneGame g;
    for (int n = 0; n < 9; ++n) {
      // The first 54 entries are the nine upper rows of six, the last 6 the shadow row. All nine
      // digits are painted alike, so the test does not depend on which one is shown.
      g.PaintPicture(kDigitSprite + 60 * n, 54, 12);
      g.PaintPicture(kDigitSprite + 60 * n + 54, 6, 0);  // the shadow row
    }
    g.Keys({" "});
    Await(g.platform, c.routine(g.game));
    EXPECT_EQ(PixelOf(g.drawn(), kDigitX, kDigitUpperY), c.light);
    EXPECT_EQ(PixelOf(g.drawn(), kDigitX, kDigitBottomY), 0);
  }
}

// The box around the digit in one frame, with all four edges inclusive: left 147 and right 213
// make it 67 pixels wide.
struct PathCase {
  Routine routine;
  long frame;
  int left, right, top, bottom;  // the pixels the digit covers
};

void PrintTo(const PathCase& c, std::ostream* os) {
  *os << "frame " << c.frame;
}

// The angles named below follow 4 * (frame - 1) degrees: frame 13 gives 48 and frame 35 gives 136.
class IntroDigitPath : public ::testing::TestWithParam<PathCase> {};

// Frame 13 (48 degrees) has the digit low on the right, wide open; frame 35 (136 degrees) high
// on the left, turned over: mirrored, each box left of its corner.
TEST_P(IntroDigitPath, CirclesAndTurnsTheDigit) {
  const PathCase& c = GetParam();
  SceneGame g;
  // All nine pictures become solid colour 14, so the box is the digit's full outline. The
  // measurement relies on nothing else on the page being in that colour.
  g.PaintPicture(kDigitSprite, 60 * 9, 14);
  // It starts blank, so if the wanted frame never came no pixel would match and the bounds would
  // keep their starting values, failing the test.
  Page frame{};
  // The page is copied because it is measured only after the intro has ended. No key is pushed, so
  // the intro runs its full length and passes the wanted frame.
  g.Watch([&](const Page& page) {
    if (g.platform.framesPresented() == c.frame) frame = page;
  });
  Await(g.platform, c.routine(g.game));
  // The bounds start crossed over, so the first matching pixel sets all four.
  int left = kScreenWidth, right = -1, top = kScreenHeight, bottom = -1;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (PixelOf(frame, x, y) != 14) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  EXPECT_EQ(left, c.left);
  EXPECT_EQ(right, c.right);
  EXPECT_EQ(top, c.top);
  EXPECT_EQ(bottom, c.bottom);
}

INSTANTIATE_TEST_SUITE_P(Frames, IntroDigitPath,
                         ::testing::Values(PathCase{.routine = ShowLevelIntro,
                                                    .frame = 13,
                                                    .left = 147,
                                                    .right = 213,
                                                    .top = 65,
                                                    .bottom = 175},
                                           PathCase{.routine = ShowBossIntro,
                                                    .frame = 35,
                                                    .left = 106,
                                                    .right = 171,
                                                    .top = 26,
                                                    .bottom = 134}));

}  // namespace
}  // namespace purnakka
