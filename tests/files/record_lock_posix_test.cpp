#include "files/record_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "support/lock_waiters.h"
#include "support/program_run.h"

namespace purnakka {
namespace {

using testing::ScratchDirectory;
using testing::WaitUntilWaitingForLock;

// Another process that takes the record's lock by `path` once it reads a byte from `go`, then
// writes one byte into `got` and ends. It is started before this one takes the lock: a lock
// held at the fork would be held by the child too.
pid_t TakeInAnotherProcess(const std::string& path, int go, int got) {
  const pid_t child = ::fork();
  if (child == 0) {
    char byte = 0;
    if (::read(go, &byte, 1) != 1) ::_exit(1);
    const auto lock = RecordLock::Take(path);
    byte = lock ? 'y' : 'n';
    (void)!::write(got, &byte, 1);
    ::_exit(0);
  }
  return child;
}

// The second copy waits while the first holds the record: by the record's path, and by a
// symbolic link to it, which shares the record's lock file.
TEST(RecordLockTest, AnotherCopyWaitsUntilTheHoldIsGivenBack) {
  for (const bool throughLink : {false, true}) {
    SCOPED_TRACE(throughLink ? "through a link" : "by its path");
    ScratchDirectory dir;
    std::filesystem::create_directory(dir / "real");
    const std::string record = (dir / "real" / "Data.dat").string();
    testing::WriteFileText(record, "x");
    std::filesystem::create_symlink("real/Data.dat", dir / "Link.dat");
    int go[2], got[2];
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe2(got, O_NONBLOCK), 0);
    const pid_t other = TakeInAnotherProcess(record, go[0], got[1]);
    auto held = RecordLock::Take(throughLink ? (dir / "Link.dat").string() : record);
    ASSERT_TRUE(held) << held.failure().reason;
    EXPECT_TRUE(std::filesystem::exists(record + ".lock"));
    EXPECT_FALSE(std::filesystem::exists(dir / "Link.dat.lock"));

    ASSERT_EQ(::write(go[1], "g", 1), 1);
    ASSERT_TRUE(WaitUntilWaitingForLock(other, record + ".lock"));
    char byte = 0;
    EXPECT_EQ(::read(got[0], &byte, 1), -1) << "the other copy took a held record";
    held->reset();
    int status = 0;
    ::waitpid(other, &status, 0);
    ASSERT_EQ(::read(got[0], &byte, 1), 1);
    EXPECT_EQ(byte, 'y');
    for (const int end : {go[0], go[1], got[0], got[1]})
      ::close(end);
  }
}

TEST(RecordLockTest, SaysWhyTheRecordCannotBeHeld) {
  ScratchDirectory dir;
  const std::string record = (dir / "no such folder" / "Data.dat").string();
  const auto held = RecordLock::Take(record);
  ASSERT_FALSE(held);
  EXPECT_EQ(held.failure().cause, ENOENT);
  const std::string& reason = held.failure().reason;
  EXPECT_NE(reason.find(record + ".lock"), std::string::npos) << reason;
}

}  // namespace
}  // namespace purnakka
