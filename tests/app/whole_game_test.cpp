// Whole games, played headless from recorded input scripts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "driver/game_driver.h"
#include "frontend/record_file.h"
#include "support/program_run.h"
#include "support/run_task.h"
#include "support/screen_text.h"
#include "support/test_game.h"

namespace purnakka {
namespace {

using testing::Await;
using testing::ProgramEnd;
using testing::ReadFileText;
using testing::RunProgramIn;
using testing::ScratchDirectory;

const std::string kTestData = PURNAKKA_SOURCE_DIR "/tests/data/";

// The shipped record, copied where the run keeps its Data.dat.
void PutShippedRecord(const ScratchDirectory& dir) {
  std::filesystem::copy_file(PURNAKKA_SOURCE_DIR "/data/Data.dat", dir / "Data.dat");
}

// Two of the three columns of --frame-hashes (frame, picture hash, time): the frame and either
// its picture's hash or its time.
std::string FramesWith(const std::string& hashes, bool picture) {
  std::string kept;
  std::size_t at = 0;
  while (at < hashes.size()) {
    std::size_t end = hashes.find('\n', at);
    if (end == std::string::npos) end = hashes.size();
    const std::string line = hashes.substr(at, end - at);
    const std::size_t first = line.find(' '), last = line.rfind(' ');
    kept += (picture ? line.substr(0, last) : line.substr(0, first) + line.substr(last)) + "\n";
    at = end + 1;
  }
  return kept;
}

// The autopilot's game of seed 9, recorded with --autoplay-games 1 --record: all nine levels and
// three boss fights won, the ending, a new record typed in, and Esc on the title screen. Every
// frame shows the same picture as when it was recorded.
TEST(WholeGameTest, ARecordedWinningGamePlaysTheSameAgain) {
  ScratchDirectory dir;
  PutShippedRecord(dir);
  const auto run = RunProgramIn(dir.path(), "--headless --input '" + kTestData +
                                                "autopilot-game.txt' --trace trace.txt "
                                                "--frame-hashes hashes.txt");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(ReadFileText(dir / "trace.txt"), ReadFileText(kTestData + "autopilot-game.trace"));
  EXPECT_EQ(ReadFileText(dir / "Data.dat"), ReadFileText(kTestData + "autopilot-game.Data.dat"));
  const std::string frames = FramesWith(ReadFileText(dir / "hashes.txt"), true);
  const std::string golden = ReadFileText(kTestData + "autopilot-game.frames");
  ASSERT_EQ(frames.size(), golden.size());
  // The first frame that differs, rather than a quarter of a megabyte of text.
  if (frames != golden) {
    std::size_t at = 0;
    while (frames[at] == golden[at])
      ++at;
    const std::size_t line = frames.rfind('\n', at) + 1;
    ADD_FAILURE() << "first different frame: " << frames.substr(line, frames.find('\n', at) - line)
                  << " (recorded " << golden.substr(line, golden.find('\n', at) - line) << ")";
  }
}

// The same game played by the autopilot itself: it wins it, records the same script and leaves the
// record file as it was, though it beats the record; the script played back is a player's game
// again and writes the Data.dat of the recorded game.
TEST(WholeGameTest, TheAutopilotLeavesTheRecordFileAndItsRecordingWritesIt) {
  ScratchDirectory dir;
  PutShippedRecord(dir);
  const std::string shipped = ReadFileText(dir / "Data.dat");
  std::filesystem::permissions(dir / "Data.dat", std::filesystem::perms(0640));
  // What the platform keeps of that (Windows keeps only whether it is read-only).
  const std::filesystem::perms mode = std::filesystem::status(dir / "Data.dat").permissions();
  const auto played = RunProgramIn(
      dir.path(), "--headless --autoplay-games 1 --seed 9 --record game.txt --trace trace.txt");
  ASSERT_EQ(played.status, 0) << played.errors;
  // One game, as asked, and won: past the last episode.
  const std::string trace = ReadFileText(dir / "trace.txt");
  std::size_t games = 0;
  for (std::size_t at = trace.find("\ngame "); at != std::string::npos;
       at = trace.find("\ngame ", at + 1)) {
    ++games;
  }
  EXPECT_EQ(games, 1u) << trace;
  EXPECT_NE(trace.find("\ngame  episode=3 level=3"), std::string::npos) << trace;
  EXPECT_EQ(ReadFileText(dir / "game.txt"), ReadFileText(kTestData + "autopilot-game.txt"));
  EXPECT_EQ(ReadFileText(dir / "Data.dat"), shipped);
  EXPECT_EQ(std::filesystem::status(dir / "Data.dat").permissions(), mode);

  const auto replayed = RunProgramIn(dir.path(), "--headless --input game.txt");
  ASSERT_EQ(replayed.status, 0) << replayed.errors;
  EXPECT_EQ(ReadFileText(dir / "Data.dat"), ReadFileText(kTestData + "autopilot-game.Data.dat"));
}

// A game started with "  halkoa  " at the password prompt, given up in the second level with
// 3030 points (more than the shipped record's), the name Pepe typed, 150 seconds of play.
TEST(WholeGameTest, APasswordGameThatBeatsTheRecordIsWrittenAndReadBack) {
  ScratchDirectory dir;
  PutShippedRecord(dir);
  const auto run = RunProgramIn(
      dir.path(), "--headless --input '" + kTestData + "password-game.txt' --trace trace.txt");
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::string trace = ReadFileText(dir / "trace.txt");
  ASSERT_NE(trace.find("game  episode=0 level=1"), std::string::npos) << trace;
  ASSERT_NE(trace.find("score=3030 health=0 fired=53 hit=53"), std::string::npos) << trace;
  // The shipped record held 4.25 minutes in all.
  const std::string expected =
      "Pepe\r\n 3030 \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n 100 \r\n 2.5 \r\n"
      " 6.75 \r\n" +
      CheckWordFor(3030).value() + "\r\n 0 \r\n";
  EXPECT_EQ(ReadFileText(dir / "Data.dat"), expected);

  // A new run reads it at start-up and shows it on the statistics page of its title screen,
  // 600 frames after the 800 of the opening story.
  PlatformSettings settings;
  settings.dataFile = (dir / "Data.dat").string();
  settings.frameLimit = 1400;
  testing::TestGame next(settings);
  try {
    Await(next.platform, RunProgram(next.game));
  } catch (const ProgramEnd& end) {
    ASSERT_EQ(end.status, 0);
  }
  const Page& shown = next.screen().shown();
  EXPECT_EQ(testing::TextAt(shown, 12, 1), "Parhaat - Pepe: 3030");
  EXPECT_EQ(testing::TextAt(shown, 13, 1), "Taso - toinen");
  EXPECT_EQ(testing::TextAt(shown, 14, 1), "Osumatarkkuus - 100 %");
  EXPECT_EQ(testing::TextAt(shown, 15, 1), "Peliaika - 2 min.");
  EXPECT_EQ(testing::TextAt(shown, 23, 1), "Peliaika yhteens\x84 - 6 min.");
}

// The same recorded game in English: the same game at the same pace, only the words differ.
// The password game with another name typed: control bytes of the code page (the section sign,
// the pilcrow, a line feed's picture) and byte 0. Recorded and played back, it is the same game,
// frame for frame, with the same name in the record.
TEST(WholeGameTest, AGameWhoseNameHoldsControlBytesReplaysFromItsRecording) {
  ScratchDirectory dir;
  std::string script = ReadFileText(kTestData + "password-game.txt");
  const std::string name = "3000 line Pepe\n";
  ASSERT_NE(script.find(name), std::string::npos);
  script.replace(script.find(name), name.size(),
                 "3000 line Pe\xC2\xA7p\xC2\xB6"
                 "e\xE2\x97\x99x\xE2\x90\x80\n");  // Pe§p¶e◙x␀
  testing::WriteFileText(dir / "typed.txt", script);
  PutShippedRecord(dir);
  const auto played = RunProgramIn(
      dir.path(), "--headless --input typed.txt --record again.txt --frame-hashes played.txt");
  ASSERT_EQ(played.status, 0) << played.errors;
  const std::string record = ReadFileText(dir / "Data.dat");
  EXPECT_EQ(record.substr(0, 11), std::string("\"Pe\x15p\x14"
                                              "e\nx\0\"\r\n",
                                              11));

  std::filesystem::remove(dir / "Data.dat");
  PutShippedRecord(dir);
  const auto replayed =
      RunProgramIn(dir.path(), "--headless --input again.txt --frame-hashes replayed.txt");
  ASSERT_EQ(replayed.status, 0) << replayed.errors;
  EXPECT_EQ(ReadFileText(dir / "Data.dat"), record);
  EXPECT_EQ(ReadFileText(dir / "replayed.txt"), ReadFileText(dir / "played.txt"));
}

TEST(WholeGameTest, InEnglishARecordedGamePlaysTheSameGame) {
  std::string hashes[2];
  const char* languages[2] = {"fi", "en"};
  for (int i = 0; i < 2; ++i) {
    ScratchDirectory dir;
    PutShippedRecord(dir);
    const auto run = RunProgramIn(dir.path(), std::string("--headless --lang ") + languages[i] +
                                                  " --input '" + kTestData +
                                                  "autopilot-game.txt' --trace trace.txt "
                                                  "--frame-hashes hashes.txt");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(ReadFileText(dir / "trace.txt"), ReadFileText(kTestData + "autopilot-game.trace"));
    EXPECT_EQ(ReadFileText(dir / "Data.dat"), ReadFileText(kTestData + "autopilot-game.Data.dat"));
    hashes[i] = ReadFileText(dir / "hashes.txt");
  }
  EXPECT_NE(hashes[0], hashes[1]) << "the English game shows the Finnish texts";
  EXPECT_EQ(FramesWith(hashes[0], false), FramesWith(hashes[1], false));
}

// Screens of a plain start-up in English: the banner, the story, the title pages.
struct EnglishScreen {
  long frame;
  int row, column;
  const char* text;
};

class EnglishStartUp : public ::testing::TestWithParam<EnglishScreen> {};

TEST_P(EnglishStartUp, ShowsTheEnglishTexts) {
  const EnglishScreen& c = GetParam();
  ScratchDirectory dir;
  PutShippedRecord(dir);
  PlatformSettings settings;
  settings.dataFile = (dir / "Data.dat").string();
  settings.frameLimit = c.frame;
  testing::TestGame t(settings);
  t.game.language = Language::kEnglish;
  try {
    Await(t.platform, RunProgram(t.game));
  } catch (const ProgramEnd& end) {
    ASSERT_EQ(end.status, 0);
  }
  const int length = static_cast<int>(std::string(c.text).size());
  EXPECT_EQ(testing::TextAt(t.screen().shown(), c.row, c.column, length), c.text)
      << "frame " << c.frame;
}

INSTANTIATE_TEST_SUITE_P(
    Frames, EnglishStartUp,
    ::testing::Values(EnglishScreen{100, 12, 14, "Pohjakumpu Games"},
                      EnglishScreen{350, 22, 11, "Evil Mister Vompanen"},
                      EnglishScreen{350, 23, 5, "arrives in the town of Pohjakumpu"},
                      EnglishScreen{500, 23, 4, "turns people into frenzied killers"},
                      EnglishScreen{700, 22, 5, "Time to pop the baddies' bellies"},
                      EnglishScreen{950, 8, 1, "    1 - 3   - difficulty: WIMPY"},
                      EnglishScreen{950, 14, 1, "Keys in play"},
                      EnglishScreen{1150, 6, 1, "Baddies"},
                      EnglishScreen{1350, 12, 1, "Best - Pelimies: 2150"},
                      EnglishScreen{1350, 13, 1, "Level - 3"},
                      EnglishScreen{1350, 14, 1, "Accuracy - 62%"},
                      EnglishScreen{1350, 23, 1, "Total play time - 4 min."}));

}  // namespace
}  // namespace purnakka
