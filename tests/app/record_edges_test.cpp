// A record file holding the extremes of what its number lines can say: read at start-up, shown on
// the statistics page and written back after a game, without undefined behaviour (the sanitizer
// build runs this too).
#include <gtest/gtest.h>

#include <string>

#include "driver/game_driver.h"
#include "frontend/record_file.h"
#include "host_input/input_script.h"
#include "support/program_run.h"
#include "support/run_task.h"
#include "support/screen_text.h"
#include "support/test_game.h"

namespace purnakka {
namespace {

using testing::Await;
using testing::ProgramEnd;
using testing::ReadFileText;
using testing::ScratchDirectory;
using testing::TextAt;

const char* const kExtremes =
    "Pepe\r\n"
    " 3.402823E+38 \r\n"                              // the largest float
    "-3.5E+38 \r\n"                                   // beyond it: the largest, negative
    "-0 \r\n"                                         // zero, written without its sign
    " 0E+99999 \r\n"                                  // zero, whatever its exponent
    " 1E-45 \r\n"                                     // the smallest float
    " 1234567890123456789012345678901234567890 \r\n"  // forty digits: the largest float
    "-1D+39 \r\n"
    " 1E+39 \r\n"
    "kurkku\r\n"  // the word of the top band, which has no upper limit
    " 0 \r\n";

// Runs the program on the record until the frame bound, with the keys given.
Page RunOn(const std::string& dataFile, long frames, const std::string& script) {
  PlatformSettings settings;
  settings.dataFile = dataFile;
  settings.frameLimit = frames;
  testing::TestGame t(settings);
  Result<InputScript> parsed = ParseInputScript("purnakka-input 1\n" + script);
  EXPECT_TRUE(parsed) << parsed.failure().reason;
  ScriptInput input(std::move(*parsed));
  t.platform.AttachInput(&input);
  try {
    Await(t.platform, RunProgram(t.game));
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 0);
  }
  return t.screen().shown();
}

TEST(RecordEdgesTest, ExtremeNumbersAreShownAndWrittenBack) {
  ScratchDirectory dir;
  const std::string data = (dir / "Data.dat").string();
  testing::WriteFileText(data, kExtremes);

  // Past the banner and the story with Esc; the statistics page shows from title frame 500.
  const Page stats = RunOn(data, 600, "0 key escape\n1 key escape\n");
  EXPECT_EQ(TextAt(stats, 12, 1), "Parhaat - Pepe: 3.402823E+38");
  EXPECT_EQ(TextAt(stats, 13, 1), "Taso - Vompanen on kuollut!");  // no energy, health above 0
  EXPECT_EQ(TextAt(stats, 14, 1), "Osumatarkkuus - 3.402823E+38 %");
  EXPECT_EQ(TextAt(stats, 15, 1), "Peliaika --3.402823E+38 min.");
  EXPECT_EQ(TextAt(stats, 23, 1), "Peliaika yhteens\x84 - 3.402823E+38 min.");

  // A game given up at once: the record stays and is written back with the total.
  RunOn(data, 400, "0 key escape\n1 key escape\n3 key space\n10 key space\n20 key escape\n");
  const std::string written = ReadFileText(data);
  EXPECT_EQ(written,
            "Pepe\r\n 3.402823E+38 \r\n-3.402823E+38 \r\n 0 \r\n 0 \r\n 1.401298E-45 \r\n"
            " 3.402823E+38 \r\n-3.402823E+38 \r\n 3.402823E+38 \r\nkurkku\r\n 0 \r\n");
  // And what was written reads back the same.
  RunOn(data, 400, "0 key escape\n1 key escape\n3 key space\n10 key space\n20 key escape\n");
  EXPECT_EQ(ReadFileText(data), written);
}

}  // namespace
}  // namespace purnakka
