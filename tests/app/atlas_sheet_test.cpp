/*
 * Writes the atlas sheet to a temporary file, checks that it begins like a PNG, and expects false
 * for a directory that does not exist.
 */
#include "app/atlas_sheet.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace purnakka {
namespace {

TEST(AtlasSheet, WritesAPngAndReportsAnUnwritablePath) {
  const std::string path = ::testing::TempDir() + "atlas_sheet_test.png";
  ASSERT_TRUE(WriteAtlasSheet(path));
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Signature, chunk length and type, width and height fill a PNG's first 24 bytes.
  ASSERT_GT(bytes.size(), 24u);
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
  std::remove(path.c_str());

  EXPECT_FALSE(WriteAtlasSheet(::testing::TempDir() + "no-such-directory/sheet.png"));
}

}  // namespace
}  // namespace purnakka
