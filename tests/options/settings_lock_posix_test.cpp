// The settings file is written back under the same kind of lock as the record: a copy that
// writes while another holds it waits, then reads the file again and keeps the other's change.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <thread>

#include "files/record_lock.h"
#include "options/settings_file.h"
#include "support/lock_waiters.h"
#include "support/program_run.h"

namespace purnakka {
namespace {

using testing::ReadFileText;
using testing::ScratchDirectory;
using testing::WriteFileText;

TEST(RememberSettingsLockTest, WaitsForAnotherCopysHoldAndKeepsItsChange) {
  ScratchDirectory dir;
  const std::string path = (dir / "purnakka.conf").string();
  WriteFileText(path, "fullscreen = no\nlanguage = fi\n");
  std::string error;
  std::unique_ptr<RecordLock> held = RecordLock::Take(path, error);
  ASSERT_TRUE(held) << error;
  std::string remembered = "not yet";
  std::thread game([&] { remembered = RememberSettings(path, {{"fullscreen", "yes"}}); });
  // Ordered by the lock itself: the other copy writes while this one waits for it.
  const bool waited = testing::WaitUntilWaitingForLock(::getpid(), path + ".lock");
  WriteFileText(path, "fullscreen = no\nlanguage = en\n");
  held.reset();
  game.join();
  EXPECT_TRUE(waited) << "the settings were written without waiting for the lock";
  EXPECT_EQ(remembered, "");
  EXPECT_EQ(ReadFileText(path), "fullscreen = yes\nlanguage = en\n");
}

}  // namespace
}  // namespace purnakka
