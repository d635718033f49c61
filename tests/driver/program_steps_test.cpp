// The program as a step that a host calls, driven here as a host of its own would drive it.
#include "driver/program_steps.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "backends/headless/headless_backend.h"
#include "files/text_files.h"
#include "game/game.h"
#include "host_input/input_script.h"
#include "outputs/run_record.h"
#include "support/program_run.h"

namespace purnakka {
namespace {

using testing::ScratchDirectory;

const std::string kTestData = PURNAKKA_SOURCE_DIR "/tests/data/";

// The recorded whole game, a step at a time: every call stops at one wait and presents at most
// the one frame of its retrace wait, the machine's clock never goes back, and each page that
// comes into view is the native program's frame of that number.
TEST(ProgramStepsTest, AHostStepsARecordedGameFrameByFrameToTheNativeFrames) {
  ScratchDirectory dir;
  std::filesystem::copy_file(PURNAKKA_SOURCE_DIR "/data/Data.dat", dir / "Data.dat");
  const std::vector<std::string> golden =
      testing::TextLines(*ReadWholeFile(kTestData + "autopilot-game.frames"));
  Result<InputScript> parsed = ParseInputScript(*ReadWholeFile(kTestData + "autopilot-game.txt"));
  ASSERT_TRUE(parsed);
  ScriptInput script(std::move(*parsed));
  HeadlessBackend backend;
  PlatformSettings settings;
  settings.dataFile = (dir / "Data.dat").string();
  Platform platform(backend, settings);
  platform.AttachInput(&script);
  Game game(platform);
  ProgramSteps steps(game);

  std::int64_t frames = 0;
  double clock = 0;
  for (int call = 1;; ++call) {
    const Wait& wait = steps.Step();
    if (wait.kind == Wait::Kind::kEnd) {
      EXPECT_EQ(wait.status, 0);
      break;
    }
    ASSERT_GE(wait.wake, clock) << "call " << call;
    clock = wait.wake;
    if (wait.kind == Wait::Kind::kIdle) {
      EXPECT_EQ(platform.framesPresented(), frames) << "call " << call;
      continue;
    }
    ASSERT_EQ(wait.kind, Wait::Kind::kRetrace) << "call " << call;
    ASSERT_EQ(platform.framesPresented(), frames + 1) << "call " << call;
    frames = platform.framesPresented();
    platform.Present();  // as a real-time host does when the retrace's time has come
    ASSERT_LE(static_cast<std::size_t>(frames), golden.size());
    char line[64];
    std::snprintf(line, sizeof line, "%" PRId64 " %016" PRIx64, frames,
                  HashPage(platform.display().shown()));
    ASSERT_EQ(line, golden[frames - 1]) << "call " << call;
  }
  EXPECT_EQ(static_cast<std::size_t>(frames), golden.size());
  platform.Finish();
  const Result<std::string> kept = ReadWholeFile((dir / "Data.dat").string());
  ASSERT_TRUE(kept);
  EXPECT_EQ(*kept, *ReadWholeFile(kTestData + "autopilot-game.Data.dat"));
}

}  // namespace
}  // namespace purnakka
