#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "files/text_files.h"
#include "support/program_run.h"

namespace purnakka {
namespace {

namespace fs = std::filesystem;
using testing::NamesIn;
using testing::ReadFileText;
using testing::ScratchDirectory;

// Windows keeps no owner's write bit; its read-only mark is the player's word instead.
TEST(ReplaceFileAtomicallyWindowsTest, LeavesAReadOnlyFileWhole) {
  ScratchDirectory dir;
  const fs::path path = dir / "Data.dat";
  testing::WriteFileText(path, "old\r\n");
  ASSERT_TRUE(::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(ReplaceFileAtomically(path.string(), "new\r\n"), EACCES);
  EXPECT_EQ(ReadFileText(path), "old\r\n");
  EXPECT_EQ(::GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_READONLY,
            DWORD{FILE_ATTRIBUTE_READONLY});
  EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{"Data.dat"});
  // Refused at once, not waited on like a passing scanner: held open meanwhile, it is still the
  // player's mark that answers.
  const HANDLE held = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(ReplaceFileAtomically(path.string(), "new\r\n"), EACCES);
  ::CloseHandle(held);
  EXPECT_EQ(ReadFileText(path), "old\r\n");
  ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// The record held open, without sharing, by another program: a scanner that lets go in a moment
// is waited for; one that never does leaves the old record whole and nothing beside it.
TEST(ReplaceFileAtomicallyWindowsTest, WaitsForAFileHeldOpenAMoment) {
  ScratchDirectory dir;
  const fs::path path = dir / "Data.dat";
  for (const int heldMilliseconds : {300, 5000}) {
    testing::WriteFileText(path, "old\r\n");
    const HANDLE held = ::CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    std::thread scanner([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(heldMilliseconds));
      ::CloseHandle(held);
    });
    const int result = ReplaceFileAtomically(path.string(), "new\r\n");
    if (heldMilliseconds < 1000) {
      EXPECT_EQ(result, 0);
      EXPECT_EQ(ReadFileText(path), "new\r\n");
    } else {
      EXPECT_EQ(result, EBUSY);
      EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{"Data.dat"});
    }
    scanner.join();
    if (heldMilliseconds >= 1000) {
      EXPECT_EQ(ReadFileText(path), "old\r\n");
    }
  }
}

}  // namespace
}  // namespace purnakka
