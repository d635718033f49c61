/*
 * These tests check how the folders for data, settings and pictures are chosen, and that the
 * program can find its own file. The environment values and the desktop's answer are passed in as
 * arguments, so the results do not depend on the machine's settings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "files/known_folders.h"
#include "support/program_run.h"

namespace purnakka {
namespace {

namespace fs = std::filesystem;

// An absolute XDG path wins and gets the program's folder appended; otherwise the default below
// the home folder is used.
TEST(UserDataFolderTest, FollowsXdgDataHomeElseTheHomeFolder) {
  EXPECT_EQ(XdgDataFolder("/x/data", "/home/p"), fs::path("/x/data/purnakka"));
  EXPECT_EQ(XdgDataFolder(nullptr, "/home/p"), fs::path("/home/p/.local/share/purnakka"));
  // An empty or relative XDG_DATA_HOME is to be ignored.
  EXPECT_EQ(XdgDataFolder("", "/home/p"), fs::path("/home/p/.local/share/purnakka"));
  EXPECT_EQ(XdgDataFolder("data", "/home/p"), fs::path("/home/p/.local/share/purnakka"));
  // With neither value there is nothing to build on, and the result is an empty path.
  EXPECT_EQ(XdgDataFolder(nullptr, nullptr), fs::path());
  // The settings folder by the same rules.
  EXPECT_EQ(XdgConfigFolder("/x/config", "/home/p"), fs::path("/x/config/purnakka"));
  EXPECT_EQ(XdgConfigFolder(nullptr, "/home/p"), fs::path("/home/p/.config/purnakka"));
  EXPECT_EQ(XdgConfigFolder("config", "/home/p"), fs::path("/home/p/.config/purnakka"));
  // An empty home counts as none, so the result is not a path relative to the current folder.
  EXPECT_EQ(XdgConfigFolder(nullptr, ""), fs::path());
}

TEST(PicturesFolderTest, TheDesktopsFolderThenPicturesInHomeThenHere) {
  testing::ScratchDirectory dir;
  std::filesystem::create_directories(dir / "home/Pictures");
  // This home has no Pictures folder, which forces the last fallback, the current folder.
  std::filesystem::create_directories(dir / "bare");
  std::filesystem::create_directories(dir / "Bilder");
  const std::string home = (dir / "home").string();
  const std::string bare = (dir / "bare").string();
  struct Case {
    // nullopt means that the desktop gave no answer.
    std::optional<std::string> desktop;
    std::string home;
    std::filesystem::path folder;
  };
  // The desktop's folder must exist and differ from home to be taken; "missing" is never created,
  // so that case falls back to Pictures.
  const Case cases[] = {
      {.desktop = (dir / "Bilder").string(), .home = home, .folder = dir / "Bilder"},
      // An unset folder is answered with the home folder itself.
      {.desktop = home, .home = home, .folder = dir / "home/Pictures"},
      {.desktop = (dir / "missing").string(), .home = home, .folder = dir / "home/Pictures"},
      {.desktop = std::nullopt, .home = home, .folder = dir / "home/Pictures"},
      {.desktop = std::nullopt, .home = bare, .folder = "."},
      {.desktop = std::nullopt, .home = "", .folder = "."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChoosePicturesFolder(c.desktop, c.home.c_str()), c.folder) << c.home;
}

TEST(ProgramFileTest, IsTheRunningProgram) {
  // Comparing the name alone leaves the build folder free, but renaming the test program means
  // changing this text.
  EXPECT_EQ(ProgramFile().filename(), "purnakka_tests");
}

}  // namespace
}  // namespace purnakka
