// The whole program on Linux, where the environment names the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/program_run.h"

namespace purnakka {
namespace {

using testing::RunProgramIn;
using testing::ScratchDirectory;

// A window run where nothing can show the window stops at once, naming the way to run without
// one; `timeout` ends a run that would go on unseen.
TEST(ProgramTest, AWindowRunWithoutADisplayIsRefusedAtOnce) {
  const char* const environments[] = {
      "-u DISPLAY -u WAYLAND_DISPLAY",
      "DISPLAY= WAYLAND_DISPLAY=",
      "DISPLAY=:77 SDL_VIDEODRIVER=dummy",
      "DISPLAY=:77 SDL_VIDEODRIVER=offscreen",
  };
  for (const char* environment : environments) {
    ScratchDirectory dir;
    std::filesystem::copy_file(PURNAKKA_SOURCE_DIR "/data/Data.dat", dir / "Data.dat");
    const auto run = RunProgramIn(dir.path(), "", std::string(environment) + " timeout 20");
    EXPECT_EQ(run.status, 1) << environment << ": " << run.errors;
    EXPECT_NE(run.errors.find("--headless"), std::string::npos) << environment;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    EXPECT_EQ(testing::ReadFileText(dir / "Data.dat"),
              testing::ReadFileText(PURNAKKA_SOURCE_DIR "/data/Data.dat"));
  }
}

}  // namespace
}  // namespace purnakka
