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
  std::string error;
  auto first = RecordLock::Take(record, error);
  ASSERT_TRUE(first) << error;
  std::atomic<bool> taken = false;
  std::thread other([&] {
    std::string otherError;
    const auto second = RecordLock::Take(record, otherError);
    taken = second != nullptr;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(taken) << "taken while the first still held it";
  first.reset();
  other.join();
  EXPECT_TRUE(taken);
  EXPECT_TRUE(std::filesystem::exists(dir / "Data.dat.lock")) << "left in place";
}

TEST(RecordLockWindowsTest, AFolderThatIsNotThereIsSaid) {
  ScratchDirectory dir;
  std::string error;
  EXPECT_EQ(RecordLock::Take((dir / "missing" / "Data.dat").string(), error), nullptr);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_NE(error.find("Data.dat.lock"), std::string::npos) << error;
}

}  // namespace
}  // namespace purnakka
