// The whole program, run as a player or a script would run it.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/program_run.h"

namespace purnakka {
namespace {

using testing::RunProgramIn;
using testing::ScratchDirectory;

TEST(ProgramTest, AHeadlessRunEndsAtItsFrameBoundWithAScreenshot) {
  ScratchDirectory dir;
  std::filesystem::copy_file(PURNAKKA_SOURCE_DIR "/data/Data.dat", dir / "Data.dat");
  const auto run =
      RunProgramIn(dir.path(), "--headless --seed 1 --frames 100 --screenshot 100:out.png");
  EXPECT_EQ(run.status, 0) << run.errors;
  const std::string png = testing::ReadFileText(dir / "out.png");
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  // Width and height in the header: 320 x 200.
  EXPECT_EQ(static_cast<unsigned char>(png[18]) * 256 + static_cast<unsigned char>(png[19]), 320);
  EXPECT_EQ(static_cast<unsigned char>(png[22]) * 256 + static_cast<unsigned char>(png[23]), 200);
}

TEST(ProgramTest, ABadCommandLineExitsWithOneLine) {
  ScratchDirectory dir;
  const auto run = RunProgramIn(dir.path(), "--bogus");
  EXPECT_NE(run.status, 0);
  EXPECT_EQ(run.errors, "purnakka: unknown option \"--bogus\" (see --help)\n");
}

TEST(ProgramTest, ABadInputScriptIsRefusedNamingTheLine) {
  ScratchDirectory dir;
  testing::WriteFileText(dir / "keys.txt", "purnakka-input 1\n10 key space\n12 key warp\n");
  const auto run = RunProgramIn(dir.path(), "--headless --input keys.txt");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.errors.find("line 3"), std::string::npos) << run.errors;
}

}  // namespace
}  // namespace purnakka
