// Two copies of the program playing at once on one record: the copy that writes second finds
// the other's result on disk and keeps the better best game and every minute of both. The
// copies are real processes on one Data.dat, ordered by the record's own lock: the copy that
// is to write second is stopped while it waits for the lock, the other plays its game to the
// end, and then the first goes on.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/record_lock.h"
#include "support/lock_waiters.h"
#include "support/page_png.h"
#include "support/program_run.h"
#include "support/screen_text.h"

namespace purnakka {
namespace {

using testing::ReadFileText;
using testing::ScratchDirectory;
using testing::TextAt;
using testing::WriteFileText;

// A recorded game without the Escape that ends the program on the title screen after it, so
// that the copy stays on to show its record; the frame at which the statistics page shows it.
struct Copy {
  const char* recording;
  const char* stats;  // its screenshot
  long statsFrame;
  const char* alone;  // the record it leaves when it plays alone from the shipped record
};
const Copy kPasswordGame{
    "password-game", "password-stats.png", 3800,
    "Pepe\r\n 3030 \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n 100 \r\n 2.5 \r\n 6.75 \r\nsipuli\r\n 0 \r\n"};
const Copy kAutopilotGame{"autopilot-game", "autopilot-stats.png", 12700,
                          "Autopilot\r\n 25980 \r\n 0 \r\n 3 \r\n 3 \r\n 4 \r\n 98.59485 \r\n"
                          " 7.927604 \r\n 12.1776 \r\nkurkku\r\n 0 \r\n"};

std::string WithoutTheLastEscape(const std::string& script) {
  const std::size_t last = script.rfind('\n', script.size() - 2);
  EXPECT_NE(script.find("key escape", last), std::string::npos) << "the recording ends otherwise";
  return script.substr(0, last + 1);
}

// Starts the program in the folder on the copy's game; its output goes to NAME.log.
pid_t Start(const std::filesystem::path& folder, const Copy& copy) {
  const std::string script = (folder / (std::string(copy.recording) + ".txt")).string();
  WriteFileText(
      script, WithoutTheLastEscape(ReadFileText(std::string(PURNAKKA_SOURCE_DIR) + "/tests/data/" +
                                                copy.recording + ".txt")));
  const std::string frames = std::to_string(copy.statsFrame);
  const std::string shot = frames + ":" + copy.stats;
  const std::string log = (folder / (std::string(copy.recording) + ".log")).string();
  const pid_t child = ::fork();
  if (child == 0) {
    if (::chdir(folder.c_str()) != 0) ::_exit(127);
    const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, 1);
    ::dup2(out, 2);
    ::execl(PURNAKKA_BINARY, PURNAKKA_BINARY, "--headless", "--input", script.c_str(), "--frames",
            frames.c_str(), "--screenshot", shot.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return child;
}

int Wait(pid_t child, int options = 0) {
  int status = 0;
  ::waitpid(child, &status, options);
  return status;
}

struct Order {
  const char* name;
  Copy first;   // starts first and writes second
  Copy second;  // starts while the first plays and writes first
};

class TwoCopiesTest : public ::testing::TestWithParam<Order> {};

TEST_P(TwoCopiesTest, KeepTheBetterBestGameAndEveryMinute) {
  ScratchDirectory dir;
  const std::filesystem::path record = dir / "Data.dat";
  std::filesystem::copy_file(PURNAKKA_SOURCE_DIR "/data/Data.dat", record);

  // The first copy reads the record, plays its game and waits for the lock the test holds.
  Result<std::unique_ptr<RecordLock>> held = RecordLock::Take(record.string());
  ASSERT_TRUE(held) << held.failure().reason;
  const pid_t first = Start(dir.path(), GetParam().first);
  ASSERT_TRUE(testing::WaitUntilWaitingForLock(first, record.string() + ".lock"));
  ::kill(first, SIGSTOP);
  ASSERT_TRUE(WIFSTOPPED(Wait(first, WUNTRACED)));
  held->reset();

  // The second copy starts from the same record and writes what it always wrote alone.
  const pid_t second = Start(dir.path(), GetParam().second);
  const int secondStatus = Wait(second);
  ASSERT_TRUE(WIFEXITED(secondStatus) && WEXITSTATUS(secondStatus) == 0)
      << ReadFileText(dir / (std::string(GetParam().second.recording) + ".log"));
  EXPECT_EQ(ReadFileText(record), GetParam().second.alone);

  // The first goes on, finds the other's record and merges.
  ::kill(first, SIGCONT);
  const int firstStatus = Wait(first);
  ASSERT_TRUE(WIFEXITED(firstStatus) && WEXITSTATUS(firstStatus) == 0)
      << ReadFileText(dir / (std::string(GetParam().first.recording) + ".log"));

  // The autopilot's 25980 beats Pepe's 3030 whichever copy wrote it; the shipped 4.25 minutes,
  // the autopilot's 7.927604 and the password game's 2.5 make the total.
  EXPECT_EQ(ReadFileText(record),
            "Autopilot\r\n 25980 \r\n 0 \r\n 3 \r\n 3 \r\n 4 \r\n 98.59485 \r\n 7.927604 \r\n"
            " 14.6776 \r\nkurkku\r\n 0 \r\n");
  // The copy that merged shows the merged record on its statistics page.
  const std::optional<Page> stats = testing::ReadPagePng(dir / GetParam().first.stats);
  ASSERT_TRUE(stats);
  EXPECT_EQ(TextAt(*stats, 12, 1), "Parhaat - Autopilot: 25980");
  EXPECT_EQ(TextAt(*stats, 23, 1), "Peliaika yhteens\x84 - 14 min.");
}

INSTANTIATE_TEST_SUITE_P(
    Orders, TwoCopiesTest,
    ::testing::Values(Order{"TheBetterGameWritesFirst", kPasswordGame, kAutopilotGame},
                      Order{"TheBetterGameWritesSecond", kAutopilotGame, kPasswordGame}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace purnakka
