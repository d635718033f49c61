#include "files/text_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "files/utf8_path.h"
#include "support/program_run.h"

namespace purnakka {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileText;
using testing::ScratchDirectory;

// The cause and the system's words for it.
int CauseOf(const Result<>& result) {
  if (result) return 0;
  EXPECT_EQ(result.failure().reason, std::strerror(result.failure().cause));
  return result.failure().cause;
}

TEST(ReplaceFileAtomicallyTest, ReportsWhyAWriteFailed) {
  ScratchDirectory dir;
  EXPECT_EQ(CauseOf(ReplaceFileAtomically((dir / "no such folder" / "Data.dat").string(), "x")),
            ENOENT);
  std::filesystem::create_directory(dir / "Data.dat");
  EXPECT_EQ(CauseOf(ReplaceFileAtomically((dir / "Data.dat").string(), "x")), EISDIR);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1);
}

// Names in any script, on every platform: the record's folder and file as the player named them.
TEST(ReplaceFileAtomicallyTest, WritesAndReadsFilesWithAnyCharacterInTheirNames) {
  ScratchDirectory dir;
  const std::string folder = "P\xc3\xa4iv\xc3\xa4 \xe2\x82\xac \xce\xb1\xce\xb2 \xe6\xbc\xa2";
  const fs::path where = dir.path() / PathFromUtf8(folder);
  fs::create_directory(where);
  const std::string path = Utf8FromPath(where / PathFromUtf8("Ennätys.dat"));
  ASSERT_TRUE(ReplaceFileAtomically(path, "first\r\n"));
  ASSERT_TRUE(ReplaceFileAtomically(path, "second\r\n"));
  const Result<std::string> read = ReadWholeFile(path);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, "second\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(where), fs::directory_iterator()), 1);
  EXPECT_EQ(Utf8FromPath(fs::directory_iterator(where)->path().filename()), "Ennätys.dat");
}

// A folder is no file, and says so, as a missing file does; an empty file is read.
TEST(ReadWholeFileTest, AFolderIsNoFile) {
  ScratchDirectory dir;
  fs::create_directory(dir / "Data.dat");
  const Result<std::string> folder = ReadWholeFile((dir / "Data.dat").string());
  ASSERT_FALSE(folder);
  EXPECT_EQ(folder.failure().cause, EISDIR);
  const Result<std::string> missing = ReadWholeFile((dir / "missing.dat").string());
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.failure().cause, ENOENT);
  testing::WriteFileText(dir / "empty.dat", "");
  const Result<std::string> empty = ReadWholeFile((dir / "empty.dat").string());
  ASSERT_TRUE(empty);
  EXPECT_EQ(*empty, "");
}

// Files are read in blocks: every byte of one several blocks long, ending inside a block, and of
// one exactly a block long comes back.
TEST(ReadWholeFileTest, GivesEveryByteOfALongFile) {
  ScratchDirectory dir;
  for (const std::size_t size : {std::size_t{16384}, std::size_t{40000}}) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
      bytes[i] = static_cast<char>((i * 7 + i / 256) & 0xff);
    testing::WriteFileText(dir / "long.txt", bytes);
    const Result<std::string> read = ReadWholeFile((dir / "long.txt").string());
    ASSERT_TRUE(read) << size;
    EXPECT_EQ(*read, bytes) << size;
  }
}

}  // namespace
}  // namespace purnakka
