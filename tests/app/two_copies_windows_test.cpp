// Two copies of the program playing at once on one record, on Windows: both play their recorded
// game while the test holds the record's lock, so that each waits for it to write; given back,
// they write one after the other, and the record keeps the better best game and every minute
// of both whichever writes first (the order is the lock's to choose here).
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <thread>

#include "files/record_lock.h"
#include "support/program_run.h"

namespace purnakka {
namespace {

using testing::ReadFileText;
using testing::ScratchDirectory;

// The program on a recorded game in the folder, not waited for.
HANDLE Start(const std::filesystem::path& folder, const std::string& recording) {
  std::wstring commandLine =
      L"\"" + std::filesystem::path(PURNAKKA_BINARY).wstring() + L"\" --headless --input \"" +
      std::filesystem::path(PURNAKKA_SOURCE_DIR "/tests/data/" + recording + ".txt").wstring() +
      L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                        nullptr, folder.c_str(), &startup, &process)) {
    return nullptr;
  }
  ::CloseHandle(process.hThread);
  return process.hProcess;
}

DWORD Wait(HANDLE process) {
  ::WaitForSingleObject(process, INFINITE);
  DWORD status = 1;
  ::GetExitCodeProcess(process, &status);
  ::CloseHandle(process);
  return status;
}

TEST(TwoCopiesWindowsTest, KeepTheBetterBestGameAndEveryMinute) {
  ScratchDirectory dir;
  const std::filesystem::path record = dir / "Data.dat";
  std::filesystem::copy_file(PURNAKKA_SOURCE_DIR "/data/Data.dat", record);
  Result<std::unique_ptr<RecordLock>> held = RecordLock::Take(record.string());
  ASSERT_TRUE(held) << held.failure().reason;
  const HANDLE password = Start(dir.path(), "password-game");
  const HANDLE autopilot = Start(dir.path(), "autopilot-game");
  ASSERT_TRUE(password && autopilot);
  // Both have read the record and play; a copy that has not yet reached its write when the
  // lock is given back still finds the other's result, on disk or when it wrote it.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  EXPECT_EQ(ReadFileText(record), ReadFileText(PURNAKKA_SOURCE_DIR "/data/Data.dat"));
  held->reset();
  EXPECT_EQ(Wait(password), 0u);
  EXPECT_EQ(Wait(autopilot), 0u);
  // The autopilot's 25980 beats Pepe's 3030; the shipped 4.25 minutes, the autopilot's
  // 7.927604 and the password game's 2.5 make the total.
  EXPECT_EQ(ReadFileText(record),
            "Autopilot\r\n 25980 \r\n 0 \r\n 3 \r\n 3 \r\n 4 \r\n 98.59485 \r\n 7.927604 \r\n"
            " 14.6776 \r\nkurkku\r\n 0 \r\n");
}

}  // namespace
}  // namespace purnakka
