#include <gtest/gtest.h>
#include <windows.h>
//
#include <knownfolders.h>
#include <shlobj.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "files/known_folders.h"
#include "support/program_run.h"

namespace purnakka {
namespace {

namespace fs = std::filesystem;

fs::path KnownFolder(REFKNOWNFOLDERID id) {
  PWSTR found = nullptr;
  fs::path folder;
  if (SUCCEEDED(::SHGetKnownFolderPath(id, 0, nullptr, &found))) folder = found;
  ::CoTaskMemFree(found);
  return folder;
}

// The player's record in %APPDATA%\purnakka, F12's pictures in the Pictures known folder.
TEST(KnownFoldersWindowsTest, TheRecordInAppDataThePicturesInPictures) {
  const fs::path appData = KnownFolder(FOLDERID_RoamingAppData);
  ASSERT_FALSE(appData.empty());
  EXPECT_EQ(UserDataFolder(), appData / "purnakka");
  const wchar_t* environment = _wgetenv(L"APPDATA");
  ASSERT_NE(environment, nullptr);
  EXPECT_TRUE(fs::equivalent(appData, environment));
  const fs::path pictures = KnownFolder(FOLDERID_Pictures);
  EXPECT_EQ(UserPicturesFolder(), fs::is_directory(pictures) ? pictures : fs::path("."));
}

// Run as a copy by the next test, it is told where that copy is.
TEST(ProgramFileTest, IsTheRunningProgram) {
  EXPECT_EQ(ProgramFile().filename(), "purnakka_tests.exe");
  EXPECT_TRUE(ProgramFile().is_absolute());
  if (const wchar_t* expected = _wgetenv(L"PURNAKKA_PROGRAM_COPY"))
    EXPECT_EQ(ProgramFile().wstring(), std::wstring(expected));
}

// Windows gives a path cut short when it fills the buffer exactly: a copy of this program at a
// path as long as the first buffer asked with (MAX_PATH), a character less or more, and twice
// that, finds itself whole.
TEST(ProgramFileTest, IsWholeAtAnyLength) {
  testing::ScratchDirectory dir;
  const fs::path program = ProgramFile();
  const std::wstring name = L"\\" + program.filename().wstring();
  for (const std::size_t length : {MAX_PATH - 1, MAX_PATH, MAX_PATH + 1, 2 * MAX_PATH}) {
    SCOPED_TRACE(length);
    fs::path folder = dir.path() / std::to_wstring(length);
    while (folder.wstring().size() + name.size() < length) {
      const std::size_t left = length - folder.wstring().size() - name.size();
      if (left == 1) {
        folder += L"a";
      } else {
        folder /= std::wstring(std::min<std::size_t>(left - 1, 200), L'a');
      }
    }
    const fs::path copy = folder.wstring() + name;
    ASSERT_EQ(copy.wstring().size(), length);
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) fs::copy_file(program, copy, error);
    if (error) GTEST_SKIP() << "no path of " << length << " characters here: " << error.message();
    for (const auto& entry : fs::directory_iterator(program.parent_path())) {
      if (entry.path().extension() == ".dll")
        fs::copy_file(entry.path(), folder / entry.path().filename());
    }
    std::wstring commandLine =
        L"\"" + copy.wstring() +
        L"\" --gtest_brief=1 --gtest_filter=ProgramFileTest.IsTheRunningProgram";
    ASSERT_TRUE(::SetEnvironmentVariableW(L"PURNAKKA_PROGRAM_COPY", copy.c_str()));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    const bool started = ::CreateProcessW(copy.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                                          0, nullptr, nullptr, &startup, &process);
    ::SetEnvironmentVariableW(L"PURNAKKA_PROGRAM_COPY", nullptr);
    if (!started)
      GTEST_SKIP() << "no program starts from a path of " << length << " characters here";
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    ::GetExitCodeProcess(process.hProcess, &status);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    EXPECT_EQ(status, 0u) << "the copy at " << copy.string() << " did not find itself whole";
  }
}

}  // namespace
}  // namespace purnakka
