#include "game/frame_presenter.h"

#include <gtest/gtest.h>

#include "support/run_task.h"
#include "support/test_game.h"

namespace purnakka {
namespace {

using testing::Await;
using testing::TestGame;

constexpr double kRetrace = 1.0 / 70.0;

TEST(CalibrateSpeedTest, CountsAboutOneSecondOfPassesTheSameWayEveryRun) {
  TestGame first, second;
  CalibrateSpeed(first.game);
  CalibrateSpeed(second.game);
  // A pass costs 50 microseconds; the second ends on a clock tick 18 or 19 ticks on.
  EXPECT_GT(first.state().speedCalibration, 980.0f);
  EXPECT_LT(first.state().speedCalibration, 1050.0f);
  EXPECT_EQ(first.state().speedCalibration, second.state().speedCalibration);
}

TEST(CalibrateSpeedTest, EndsWhenTheClockPassesMidnight) {
  for (double start : {86399.5, 86399.99, 86399.0}) {
    TestGame t({}, start);
    CalibrateSpeed(t.game);
    EXPECT_GT(t.state().speedCalibration, 900.0f) << start;
    EXPECT_LT(t.state().speedCalibration, 1100.0f) << start;
  }
}

TEST(PresentFrameTest, FlipsBetweenTheTwoPagesAndClearsTheNextDrawingPage) {
  TestGame t;
  Await(t.platform, t.platform.SetDisplayMode());
  t.platform.SelectPage(1, 0);
  for (int flip = 1; flip <= 4; ++flip) {
    const int drawn = t.screen().drawPage();
    t.screen().Box(0, 0, 319, 199, 7);
    Await(t.platform, PresentFrame(t.game));
    EXPECT_EQ(t.screen().shownPage(), drawn) << flip;  // the page just drawn comes into view
    EXPECT_EQ(t.screen().drawPage(), 1 - drawn) << flip;
    EXPECT_EQ(t.state().shownPage, flip % 2 == 1 ? 1.0f : 0.0f) << flip;
    EXPECT_EQ(t.PaintedPixels(), 0) << flip;  // the new drawing page is blank
    EXPECT_EQ(t.screen().shown()[0], 7) << flip;
  }
  EXPECT_EQ(t.platform.framesPresented(), 4);
}

TEST(PresentFrameTest, PacesFramesOnTheRetraceGrid) {
  struct Case {
    const char* what;
    float calibration;
    double speedPercent;
    double secondsPerFrame;
    int frames = 70;
  };
  const Case cases[] = {
      {"the default pace: three retraces, 23.3 frames a second", 1000, 100, 3 * kRetrace},
      {"a slow calibration", 1380, 100, 3 * kRetrace},
      {"twice the speed", 1000, 200, 1.5 * kRetrace},
      // One pass ends while the retrace bit is still set, so the next frame goes on at once.
      {"a figure below 1 still gives one delay pass", 0.3f, 100, 31e-6, 1},
  };
  for (const Case& c : cases) {
    PlatformSettings settings;
    settings.speedPercent = c.speedPercent;
    TestGame t(settings);
    t.state().speedCalibration = c.calibration;
    Await(t.platform, PresentFrame(t.game));  // onto the grid
    const double start = t.platform.wait().wake;
    for (int i = 0; i < c.frames; ++i)
      Await(t.platform, PresentFrame(t.game));
    EXPECT_NEAR((t.platform.wait().wake - start) / c.frames, c.secondsPerFrame, 1e-9) << c.what;
  }
}

}  // namespace
}  // namespace purnakka
