#include "files/text_files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "support/program_run.h"

namespace purnakka {
namespace {

using testing::NamesIn;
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
    int started[2];
    ASSERT_EQ(::pipe(started), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      (void)!::write(started[1], "w", 1);
      for (int i = 1;; ++i)
        ReplaceFileAtomically(path, contents[i & 1]);
    }
    // Timed from the moment the child runs, not from the fork: a busy machine may start the
    // child later than any fixed delay.
    char byte = 0;
    ASSERT_EQ(::read(started[0], &byte, 1), 1);
    ::close(started[0]);
    ::close(started[1]);
    ::usleep(random() % 3000);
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

namespace fs = std::filesystem;

fs::perms PermissionsOf(const fs::path& path) {
  return fs::status(path).permissions();
}

TEST(ReplaceFileAtomicallyTest, KeepsTheModeOfTheFileItReplaces) {
  ScratchDirectory dir;
  const fs::path path = dir / "Data.dat";
  for (const fs::perms mode : {fs::perms(0600), fs::perms(0664), fs::perms(0640)}) {
    testing::WriteFileText(path, "old\r\n");
    fs::permissions(path, mode);
    ASSERT_EQ(ReplaceFileAtomically(path.string(), "new\r\n"), 0);
    EXPECT_EQ(ReadFileText(path), "new\r\n");
    EXPECT_EQ(PermissionsOf(path), mode);
  }
  fs::remove(path);
  ASSERT_EQ(ReplaceFileAtomically(path.string(), "first\r\n"), 0);
  EXPECT_EQ(PermissionsOf(path), fs::perms(0644)) << "a new file";
}

// Whoever runs the program, root included: a record without its owner's write bit is kept.
TEST(ReplaceFileAtomicallyTest, LeavesAFileItsOwnerCannotWriteWhole) {
  ScratchDirectory dir;
  const fs::path path = dir / "Data.dat";
  for (const fs::perms mode : {fs::perms(0444), fs::perms(0400), fs::perms(0466)}) {
    testing::WriteFileText(path, "old\r\n");
    fs::permissions(path, mode);
    EXPECT_EQ(ReplaceFileAtomically(path.string(), "new\r\n"), EACCES);
    EXPECT_EQ(ReadFileText(path), "old\r\n");
    EXPECT_EQ(PermissionsOf(path), mode);
    EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{"Data.dat"});
    fs::permissions(path, fs::perms(0644));
  }
}

struct LinkCase {
  const char* name;
  const char* linkTarget;  // what Data.dat points at; "@" stands for the scratch folder
  const char* second;      // a second link on the way, or nothing
};

class ReplaceThroughLinkTest : public ::testing::TestWithParam<LinkCase> {};

// The record kept elsewhere through a link: the file at the end of the links gets the new
// content, written beside it, and every link stays.
TEST_P(ReplaceThroughLinkTest, ReplacesTheTargetAndKeepsTheLink) {
  ScratchDirectory dir;
  fs::create_directory(dir / "records");
  const fs::path real = dir / "records" / "real.dat";
  testing::WriteFileText(real, "old\r\n");
  fs::permissions(real, fs::perms(0600));
  std::string target = GetParam().linkTarget;
  if (target[0] == '@') target = dir.path().string() + target.substr(1);
  if (GetParam().second) fs::create_symlink(GetParam().second, dir / "records" / "via.dat");
  fs::create_symlink(target, dir / "Data.dat");

  ASSERT_EQ(ReplaceFileAtomically((dir / "Data.dat").string(), "new\r\n"), 0);
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "Data.dat")));
  EXPECT_EQ(fs::read_symlink(dir / "Data.dat").string(), target);
  EXPECT_EQ(ReadFileText(real), "new\r\n");
  EXPECT_EQ(PermissionsOf(real), fs::perms(0600));
  const std::vector<std::string> expected = GetParam().second
                                                ? std::vector<std::string>{"real.dat", "via.dat"}
                                                : std::vector<std::string>{"real.dat"};
  EXPECT_EQ(NamesIn(dir / "records"), expected) << "nothing is left beside the target";
  EXPECT_EQ(NamesIn(dir.path()), (std::vector<std::string>{"Data.dat", "records"}));
}

INSTANTIATE_TEST_SUITE_P(Links, ReplaceThroughLinkTest,
                         ::testing::Values(LinkCase{"Relative", "records/real.dat", nullptr},
                                           LinkCase{"Absolute", "@/records/real.dat", nullptr},
                                           LinkCase{"TwoLinks", "records/via.dat", "real.dat"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace purnakka
