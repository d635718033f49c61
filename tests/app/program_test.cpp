// The whole program, run as a player or a script would run it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "files/known_folders.h"
#include "support/page_png.h"
#include "support/program_run.h"
#include "support/screen_text.h"

namespace purnakka {
namespace {

using testing::RunProgramIn;
using testing::ScratchDirectory;

TEST(ProgramTest, AHeadlessRunEndsAtItsFrameBoundWithAScreenshot) {
  ScratchDirectory dir;
  std::filesystem::copy_file(PURNAKKA_SOURCE_DIR "/data/Data.dat", dir / "Data.dat");
  const auto run = RunProgramIn(
      dir.path(), "--headless --seed 1 --frames 100 --screenshot 100:out.png --frame-hashes h.txt");
  EXPECT_EQ(run.status, 0) << run.errors;
  // Exactly the frames asked for are presented.
  const std::string hashes = testing::ReadFileText(dir / "h.txt");
  EXPECT_EQ(std::count(hashes.begin(), hashes.end(), '\n'), 100);
  EXPECT_NE(hashes.find("\n100 "), std::string::npos);
  const std::string png = testing::ReadFileText(dir / "out.png");
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  // Width and height in the header: 320 x 200.
  EXPECT_EQ(static_cast<unsigned char>(png[18]) * 256 + static_cast<unsigned char>(png[19]), 320);
  EXPECT_EQ(static_cast<unsigned char>(png[22]) * 256 + static_cast<unsigned char>(png[23]), 200);
}

TEST(ProgramTest, ABadCommandLineExitsWithOneLine) {
  ScratchDirectory dir;
  const auto run = RunProgramIn(dir.path(), "--bogus");
  EXPECT_NE(run.status, 0);
  EXPECT_EQ(run.errors, "purnakka: unknown option \"--bogus\" (see --help)\n");
}

TEST(ProgramTest, ABadInputScriptIsRefusedNamingTheLine) {
  ScratchDirectory dir;
  testing::WriteFileText(dir / "keys.txt", "purnakka-input 1\n10 key space\n12 key warp\n");
  const auto run = RunProgramIn(dir.path(), "--headless --input keys.txt");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.errors.find("line 3"), std::string::npos) << run.errors;
}

// Each text output named "-" goes to standard output, exactly as it would go to its file.
TEST(ProgramTest, ADashSendsEachTextOutputToStandardOutput) {
  const char* const outputs[] = {"--trace", "--frame-hashes", "--record"};
  const std::string game =
      "--headless --input '" PURNAKKA_SOURCE_DIR "/tests/data/password-game.txt'";
  for (const char* output : outputs) {
    ScratchDirectory dir;
    std::filesystem::copy_file(PURNAKKA_SOURCE_DIR "/data/Data.dat", dir / "Data.dat");
    const auto toFile = RunProgramIn(dir.path(), game + " " + output + " out.txt");
    ASSERT_EQ(toFile.status, 0) << toFile.errors;
    std::filesystem::copy_file(PURNAKKA_SOURCE_DIR "/data/Data.dat", dir / "Data.dat",
                               std::filesystem::copy_options::overwrite_existing);
    const auto toOutput = RunProgramIn(dir.path(), game + " " + output + " -");
    ASSERT_EQ(toOutput.status, 0) << toOutput.errors;
    const std::string expected = testing::ReadFileText(dir / "out.txt");
    EXPECT_GT(expected.size(), 100u) << output;
    EXPECT_EQ(toOutput.output, expected) << output;
    EXPECT_FALSE(std::filesystem::exists(dir / "-")) << output;
  }
}

// The fatal screen says only what the game always said; standard error says where the record
// was looked for and how to get one.
TEST(ProgramTest, AMissingRecordNamesTheFileAndHowToGetOne) {
  ScratchDirectory dir;
  const auto run = RunProgramIn(dir.path(), "--headless --data records/mine.dat");
  EXPECT_EQ(run.status, 1);
  const std::string looked = (dir / "records" / "mine.dat").string();
  EXPECT_EQ(run.errors, "purnakka: File not found: no record file " + looked + " (" +
                            MissingRecordHint() + ")\n");
}

// A window run looks at the record before its window opens, so that the player hears of a bad
// one at once, not after the opening story: here before it finds that there is no display.
TEST(ProgramTest, AWindowRunSaysOfABadRecordBeforeItsWindowOpens) {
  ScratchDirectory dir;
  testing::WriteFileText(dir / "Data.dat", "Pepe\r\n 12345 \r\n");
  const auto run = RunProgramIn(dir.path(), "--no-config");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors.rfind("purnakka: Input past end of file: the record file ", 0), 0u)
      << run.errors;
  EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
  EXPECT_EQ(testing::ReadFileText(dir / "Data.dat"), "Pepe\r\n 12345 \r\n");
}

// A damaged record in the working directory is the user's own file: the game stops, says which
// file and what to do, and leaves it as it is.
TEST(ProgramTest, ADamagedRecordHereIsNamedAndLeftAsItIs) {
  ScratchDirectory dir;
  testing::WriteFileText(dir / "Data.dat", "Pepe\r\n 12345 \r\n");
  const auto run = RunProgramIn(dir.path(), "--headless");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors, "purnakka: Input past end of file: the record file " +
                            (dir / "Data.dat").string() +
                            " ends before its eleven items (empty, cut short or no record); it "
                            "is left as it is: mend it or move it away (" +
                            MissingRecordHint() + ")\n");
  EXPECT_EQ(testing::ReadFileText(dir / "Data.dat"), "Pepe\r\n 12345 \r\n");
}

// What a prompt echoes and the fatal error screen are shown without a flip, so no frame hash
// sees them: a screenshot of the page on view does.
TEST(ProgramTest, APromptShowsWhatIsTypedAndErasedAcrossTheWrap) {
  ScratchDirectory dir;
  std::filesystem::copy_file(PURNAKKA_SOURCE_DIR "/data/Data.dat", dir / "Data.dat");
  // Past the banner and the story to the title screen, Enter for the password, then 39 letters
  // (the last on the next row) and two Backspaces.
  std::string script = "purnakka-input 1\nseed 7\n0 key escape\n1 key escape\n5 key enter\n";
  const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLM";
  for (char c : letters)
    script += std::string("6 key ") + c + "\n";  // the prompt takes them one at a time
  script += "6 key backspace\n6 key backspace\n6 key enter\n";
  testing::WriteFileText(dir / "typed.txt", script);
  const auto run = RunProgramIn(
      dir.path(), "--headless --input typed.txt --frames 10 --screenshot 5:prompt.png");
  ASSERT_EQ(run.status, 0) << run.errors;
  const auto page = testing::ReadPagePng(dir / "prompt.png");
  ASSERT_TRUE(page);
  EXPECT_EQ(testing::TextAt(*page, 6, 1), "Kirjoita salasana");
  EXPECT_EQ(testing::TextAt(*page, 8, 1), "? " + letters.substr(0, 37));
  EXPECT_EQ(testing::TextAt(*page, 9, 1), "");
}

TEST(ProgramTest, TheFatalScreenShowsTheFaultAndTheWayOut) {
  ScratchDirectory dir;
  testing::WriteFileText(dir / "Data.dat", "Pepe\r\n12\r\n");  // ends after two items
  // The record is read at the title screen, after one frame once the banner and story are
  // skipped; the screenshot is taken as the program ends.
  testing::WriteFileText(dir / "skip.txt", "purnakka-input 1\n0 key escape\n1 key escape\n");
  const auto run = RunProgramIn(dir.path(), "--headless --input skip.txt --screenshot 1:fatal.png");
  EXPECT_EQ(run.status, 1);
  const auto page = testing::ReadPagePng(dir / "fatal.png");
  ASSERT_TRUE(page);
  const std::string expected[] = {"Input past end of file", "", "Hit any key to return to system",
                                  ""};
  for (int row = 1; row <= 4; ++row)
    EXPECT_EQ(testing::TextAt(*page, row, 1), expected[row - 1]) << row;
}

struct OutputCase {
  const char* options;
  const char* file;
  int status;  // 2: refused before the run, 1: failed as the run went on
};

class OutputFailureTest : public ::testing::TestWithParam<OutputCase> {};

// An output file that cannot be written is said on standard error and the run fails; the game
// itself runs as it would (the autopilot's game, with a trace line at every level).
TEST_P(OutputFailureTest, IsSaidAndTheRunFails) {
  if (std::string(GetParam().file) == "/dev/full" && !std::filesystem::exists("/dev/full"))
    GTEST_SKIP() << "no /dev/full (a disk that is always full) on this system";
  ScratchDirectory dir;
  std::filesystem::copy_file(PURNAKKA_SOURCE_DIR "/data/Data.dat", dir / "Data.dat");
  const auto run = RunProgramIn(
      dir.path(), std::string("--headless --autoplay-games 1 --seed 9 ") + GetParam().options);
  EXPECT_EQ(run.status, GetParam().status) << run.errors;
  EXPECT_NE(run.errors.find(std::string("cannot write ")), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find(GetParam().file), std::string::npos) << run.errors;
  EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << "said once";
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, OutputFailureTest,
    ::testing::Values(OutputCase{"--screenshot 10:/dev/full", "/dev/full", 1},
                      OutputCase{"--screenshot 10:no/shot.png", "no/shot.png", 1},
                      OutputCase{"--trace /dev/full", "/dev/full", 1},
                      OutputCase{"--trace no/trace.txt", "no/trace.txt", 2},
                      OutputCase{"--frame-hashes /dev/full", "/dev/full", 1},
                      OutputCase{"--frame-hashes no/hashes.txt", "no/hashes.txt", 2},
                      OutputCase{"--record /dev/full", "/dev/full", 2},
                      OutputCase{"--record no/game.txt", "no/game.txt", 2}));

// The times at which frames came into view, from a --frame-hashes file.
std::map<long, double> FrameTimes(const std::filesystem::path& hashes) {
  std::map<long, double> times;
  std::ifstream in(hashes);
  long frame = 0;
  std::string hash;
  double time = 0;
  while (in >> frame >> hash >> time)
    times[frame] = time;
  return times;
}

struct PaceCase {
  int percent;
  double framesPerSecond;
};

class SpeedTest : public ::testing::TestWithParam<PaceCase> {};

// The whole start-up runs, the calibration included, on the virtual clock: the pace of the
// opening story follows the percentage, 70 / 3 frames a second at 100.
TEST_P(SpeedTest, ThePaceFollowsThePercentageThroughTheCalibration) {
  ScratchDirectory dir;
  std::filesystem::copy_file(PURNAKKA_SOURCE_DIR "/data/Data.dat", dir / "Data.dat");
  const auto run = RunProgramIn(dir.path(), "--headless --seed 1 --frames 400 --speed " +
                                                std::to_string(GetParam().percent) +
                                                " --frame-hashes hashes.txt");
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::map<long, double> times = FrameTimes(dir / "hashes.txt");
  ASSERT_EQ(times.size(), 400u);
  EXPECT_NEAR(300 / (times.at(400) - times.at(100)), GetParam().framesPerSecond, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Percentages, SpeedTest,
                         ::testing::Values(PaceCase{50, 70.0 / 6}, PaceCase{100, 70.0 / 3},
                                           PaceCase{200, 140.0 / 3}, PaceCase{300, 70.0}));

// The settings file named with --config is read (a headless run uses one only when asked), a
// bad line told with the file's name and its number and left out, and the run goes on.
TEST(ProgramTest, TheSettingsFileNamedIsReadAndItsBadLineTold) {
  ScratchDirectory dir;
  std::filesystem::copy_file(PURNAKKA_SOURCE_DIR "/data/Data.dat", dir / "Data.dat");
  testing::WriteFileText(dir / "my.conf", "language = en\nscael = 4\n");
  const auto run = RunProgramIn(dir.path(),
                                "--config my.conf --headless --seed 1 --frames 100 "
                                "--screenshot 100:banner.png");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "purnakka: my.conf:2: unknown setting \"scael\"; the line is ignored\n");
  const auto page = testing::ReadPagePng(dir / "banner.png");
  ASSERT_TRUE(page);
  EXPECT_EQ(testing::TextAt(*page, 12, 14, 16), "Pohjakumpu Games");
  EXPECT_EQ(testing::ReadFileText(dir / "my.conf"), "language = en\nscael = 4\n");
}

}  // namespace
}  // namespace purnakka
