#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "files/record_lock.h"
#include "support/program_run.h"

namespace purnakka {
namespace {

using testing::ScratchDirectory;

// A lock of LockFileEx belongs to the handle that took it, so a second taker in this process
// stands for another copy of the game: it waits until the first gives the record back.
TEST(RecordLockWindowsTest, AnotherTakerWaitsUntilTheHoldIsGivenBack) {
  ScratchDirectory dir;
  const std::string record = (dir / "Data.dat").string();
  testing::WriteFileText(record, "x");
  auto first = RecordLock::Take(record);
  ASSERT_TRUE(first) << first.failure().reason;
  std::atomic<bool> taken = false;
  std::thread other([&] {
    const auto second = RecordLock::Take(record);
    taken = static_cast<bool>(second);
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(taken) << "taken while the first still held it";
  first->reset();
  other.join();
  EXPECT_TRUE(taken);
  EXPECT_TRUE(std::filesystem::exists(dir / "Data.dat.lock")) << "left in place";
}

TEST(RecordLockWindowsTest, AFolderThatIsNotThereIsSaid) {
  ScratchDirectory dir;
  const auto held = RecordLock::Take((dir / "missing" / "Data.dat").string());
  ASSERT_FALSE(held);
  EXPECT_EQ(held.failure().cause, ENOENT);
  const std::string& reason = held.failure().reason;
  EXPECT_NE(reason.find("Data.dat.lock"), std::string::npos) << reason;
}

}  // namespace
}  // namespace purnakka
