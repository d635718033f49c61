// The whole program on Linux, where the environment names the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/page_png.h"
#include "support/program_run.h"
#include "support/screen_text.h"

namespace purnakka {
namespace {

using testing::RunProgramIn;
using testing::ScratchDirectory;

// A window run where nothing can show the window stops at once, naming the way to run without
// one; `timeout` ends a run that would go on unseen. The display that names a screen to SDL's
// drivers that show none is a socket in the scratch directory that nothing serves: no test may
// take a display number for free, as another run's server may have it (and would get the
// run's dialog).
TEST(ProgramTest, AWindowRunWithoutADisplayIsRefusedAtOnce) {
  const std::string environments[] = {
      "-u DISPLAY -u WAYLAND_DISPLAY",
      "DISPLAY= WAYLAND_DISPLAY=",
      "WAYLAND_DISPLAY=\"$PWD/nothing-serves-this\" SDL_VIDEODRIVER=dummy",
      "WAYLAND_DISPLAY=\"$PWD/nothing-serves-this\" SDL_VIDEODRIVER=offscreen",
  };
  for (const std::string& environment : environments) {
    ScratchDirectory dir;
    std::filesystem::copy_file(PURNAKKA_SOURCE_DIR "/data/Data.dat", dir / "Data.dat");
    const auto run = RunProgramIn(dir.path(), "", environment + " timeout 20");
    EXPECT_EQ(run.status, 1) << environment << ": " << run.errors;
    EXPECT_NE(run.errors.find("--headless"), std::string::npos) << environment;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    EXPECT_EQ(testing::ReadFileText(dir / "Data.dat"),
              testing::ReadFileText(PURNAKKA_SOURCE_DIR "/data/Data.dat"));
  }
}

// The player's own settings file (here in XDG_CONFIG_HOME) is never read by a headless run,
// which plays in Finnish whatever it says, nor made by one that finds none: a run of a test or a
// replay is the same run for everyone.
TEST(ProgramTest, AHeadlessRunNeverTouchesThePlayersSettings) {
  ScratchDirectory dir;
  std::filesystem::copy_file(PURNAKKA_SOURCE_DIR "/data/Data.dat", dir / "Data.dat");
  std::filesystem::create_directories(dir / "config/purnakka");
  testing::WriteFileText(dir / "config/purnakka/purnakka.conf", "language = en\n");
  const std::string banner = "--headless --seed 1 --frames 100 --screenshot 100:banner.png";
  auto run = RunProgramIn(dir.path(), banner);
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  const auto page = testing::ReadPagePng(dir / "banner.png");
  ASSERT_TRUE(page);
  EXPECT_EQ(testing::TextAt(*page, 12, 13, 17), "Pohjakummun pelit");
  std::filesystem::remove_all(dir / "config");
  EXPECT_EQ(RunProgramIn(dir.path(), banner).status, 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "config"));
}

}  // namespace
}  // namespace purnakka
