/*
 * Asks Windows itself for the roaming application data and Pictures folders and checks that
 * UserDataFolder and UserPicturesFolder give the same places. A second test checks that
 * ProgramFile gives the absolute path of the running test program.
 */
#include <gtest/gtest.h>
#include <windows.h>
//
#include <knownfolders.h>
#include <shlobj.h>

#include <filesystem>

#include "files/known_folders.h"

namespace purnakka {
namespace {

namespace fs = std::filesystem;

fs::path KnownFolder(REFKNOWNFOLDERID id) {
  PWSTR found = nullptr;
  fs::path folder;
  // A failed call leaves the path empty. The string must be freed with CoTaskMemFree after success
  // and failure alike, and freeing null does nothing.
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
  // Compares the folders themselves, not their spelling, so another letter case does not matter.
  EXPECT_TRUE(fs::equivalent(appData, environment));
  const fs::path pictures = KnownFolder(FOLDERID_Pictures);
  EXPECT_EQ(UserPicturesFolder(), fs::is_directory(pictures) ? pictures : fs::path("."));
}

TEST(ProgramFileTest, IsTheRunningProgram) {
  EXPECT_EQ(ProgramFile().filename(), "purnakka_tests.exe");
  EXPECT_TRUE(ProgramFile().is_absolute());
}

}  // namespace
}  // namespace purnakka
