// What the game writes back into the settings file when the file is not as the game left it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "files/utf8_path.h"
#include "options/settings_file.h"
#include "options/settings_writer.h"
#include "support/program_run.h"

namespace purnakka {
namespace {

using testing::ReadFileText;
using testing::ScratchDirectory;

// Taken away while the game ran (the player cleaning up): written afresh, the game's own file
// with the window's values in it, as the next start would have made it.
TEST(RememberSettingsTest, AFileTakenAwayMeanwhileIsMadeAfreshWithTheValues) {
  ScratchDirectory dir;
  const std::string path = Utf8FromPath(dir / "purnakka.conf");
  Options o;
  ASSERT_TRUE(LoadSettings(path, o).empty());
  std::filesystem::remove(dir / "purnakka.conf");
  const std::vector<std::pair<std::string, std::string>> values = {{"fullscreen", "yes"},
                                                                   {"window_size", "1000x750"}};
  EXPECT_EQ(RememberSettings(path, values), "");
  EXPECT_EQ(ReadFileText(path), WithSettings(DefaultSettingsText(), values));
  Options read;
  EXPECT_TRUE(LoadSettings(path, read).empty());
  EXPECT_TRUE(read.fullscreen);
  EXPECT_EQ(read.windowWidth, 1000);
  EXPECT_EQ(read.windowHeight, 750);
}

}  // namespace
}  // namespace purnakka
