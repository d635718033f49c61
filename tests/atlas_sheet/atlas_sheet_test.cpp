#include "atlas_sheet/atlas_sheet.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/program_run.h"

namespace purnakka {
namespace {

TEST(AtlasSheet, WritesAPngAndReportsAnUnwritablePath) {
  // A folder of its own: other runs of the suite at once (other work trees) share TempDir().
  testing::ScratchDirectory dir;
  const std::string path = (dir / "atlas_sheet_test.png").string();
  ASSERT_TRUE(WriteAtlasSheet(path));
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 24u);
  EXPECT_EQ(bytes.substr(1, 3), "PNG");

  EXPECT_FALSE(WriteAtlasSheet((dir / "no-such-directory" / "sheet.png").string()));
}

}  // namespace
}  // namespace purnakka
