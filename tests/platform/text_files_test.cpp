#include "platform/text_files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "support/program_run.h"

namespace purnakka {
namespace {

using testing::ReadFileText;
using testing::ScratchDirectory;

// A writer killed at any moment leaves the old file or the new one, never a mix of both: a
// child replaces the file over and over with one of two contents while it is killed at random
// moments, and after every kill the file holds one of them whole.
TEST(ReplaceFileAtomicallyTest, AKilledWriterLeavesTheOldFileOrTheNewOneWhole) {
  ScratchDirectory dir;
  const std::string path = (dir / "Data.dat").string();
  const std::string contents[2] = {std::string(100000, 'a') + "\r\n",
                                   std::string(150000, 'b') + "\r\n"};
  ASSERT_EQ(ReplaceFileAtomically(path, contents[0]), 0);
  std::mt19937 random(12345);
  int killedWhileWriting = 0;
  for (int round = 0; round < 100; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 1;; ++i)
        ReplaceFileAtomically(path, contents[i & 1]);
    }
    ::usleep(200 + random() % 3000);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::string now = ReadFileText(path);
    ASSERT_TRUE(now == contents[0] || now == contents[1])
        << "round " << round << ": " << now.size();
    // A kill between the creation and the rename leaves the new file's beginnings beside it.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      if (entry.path().filename() != "Data.dat") {
        ++killedWhileWriting;
        std::filesystem::remove(entry.path());
      }
    }
  }
  EXPECT_GT(killedWhileWriting, 0) << "no kill landed inside a write; the test proved nothing";
}

TEST(ReplaceFileAtomicallyTest, ReportsWhyAWriteFailed) {
  ScratchDirectory dir;
  EXPECT_EQ(ReplaceFileAtomically((dir / "no such folder" / "Data.dat").string(), "x"), ENOENT);
  std::filesystem::create_directory(dir / "Data.dat");
  EXPECT_EQ(ReplaceFileAtomically((dir / "Data.dat").string(), "x"), EISDIR);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1);
}

}  // namespace
}  // namespace purnakka
