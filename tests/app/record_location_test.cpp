#include "app/record_location.h"

#include <gtest/gtest.h>

#include "support/program_run.h"

namespace purnakka {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileText;
using testing::ScratchDirectory;
using testing::WriteFileText;

// Which record a run uses. "here" is the working directory's Data.dat, "user" the one in the
// user's data folder, "shipped" the installed copy.
struct RecordCase {
  bool dataGiven = false;
  bool userRecord = false;
  bool hereExists = false;
  bool installed = false;
  bool userExists = false;
  bool headless = false;
  bool shippedHere = false;  // the installed copy is the working directory's Data.dat
  const char* chosen;        // "here", "given", "user" or "" for a refusal
};

class ChooseRecordTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(ChooseRecordTest, KeepsTodaysRecordElseTheUsersOne) {
  const RecordCase& c = GetParam();
  ScratchDirectory dir;
  fs::create_directories(dir / "share");
  if (c.hereExists) WriteFileText(dir / "Data.dat", "here");
  if (c.installed) WriteFileText(dir / "share" / "Data.dat", "shipped");
  if (c.userExists) {
    fs::create_directories(dir / "user");
    WriteFileText(dir / "user" / "Data.dat", "played");
  }
  RecordRequest request;
  request.dataFile = c.dataGiven ? (dir / "given.dat").string() : (dir / "Data.dat").string();
  request.dataGiven = c.dataGiven;
  request.userRecord = c.userRecord;
  request.headless = c.headless;
  request.shippedRecord = dir / "share" / "Data.dat";
  if (c.shippedHere) {
    request.shippedRecord = dir / "Data.dat";
    WriteFileText(request.shippedRecord, "shipped");
  }
  request.userFolder = dir / "user";

  const Result<RecordChoice> choice = ChooseRecord(request);
  const std::string chosen = c.chosen;
  if (chosen.empty()) {
    ASSERT_FALSE(choice);
    EXPECT_FALSE(choice.failure().reason.empty());
    return;
  }
  ASSERT_TRUE(choice) << choice.failure().reason;
  const fs::path expected = chosen == "given"  ? dir / "given.dat"
                            : chosen == "here" ? dir / "Data.dat"
                                               : dir / "user" / "Data.dat";
  EXPECT_EQ(fs::path(choice->dataFile), expected);
  EXPECT_EQ(choice->players, chosen == "user") << "only the data folder's record is the player's";
  if (chosen == "user") {
    // Put there from the shipped copy the first time, never over a played record.
    EXPECT_EQ(ReadFileText(expected), c.userExists ? "played" : "shipped");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "user"), fs::directory_iterator()), 1);
  }
  if (c.hereExists) {
    EXPECT_EQ(ReadFileText(dir / "Data.dat"), "here");
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Runs, ChooseRecordTest, ::testing::Values(
    // A folder with a record, or --data, is used as it always was, installed or not.
    RecordCase{.hereExists = true, .installed = true, .userExists = true, .chosen = "here"},
    RecordCase{.dataGiven = true, .installed = true, .chosen = "given"},
    RecordCase{.dataGiven = true, .hereExists = true, .installed = true, .chosen = "given"},
    // Not installed, no record here: today's missing-record error follows from Data.dat.
    RecordCase{.chosen = "here"},
    // The installed game started elsewhere, or from the menu.
    RecordCase{.installed = true, .chosen = "user"},
    RecordCase{.installed = true, .userExists = true, .chosen = "user"},
    // Started in the program's own folder (a double-click on Windows): the installed copy is
    // no one's record. A headless run there (a test) uses it as it always did.
    RecordCase{.installed = true, .shippedHere = true, .chosen = "user"},
    RecordCase{.installed = true, .userExists = true, .shippedHere = true, .chosen = "user"},
    RecordCase{.installed = true, .headless = true, .shippedHere = true, .chosen = "here"},
    // A headless run elsewhere (a replay, a test) leaves the player's record alone.
    RecordCase{.installed = true, .userExists = true, .headless = true, .chosen = "here"},
    RecordCase{.userRecord = true, .installed = true, .userExists = true, .headless = true,
               .chosen = "user"},
    RecordCase{.userRecord = true, .hereExists = true, .installed = true, .chosen = "user"},
    RecordCase{.userRecord = true, .userExists = true, .chosen = "user"},
    // Asked for the user's record with none there and none installed to put there.
    RecordCase{.userRecord = true, .chosen = ""}));
// clang-format on

// The way to a record fits the program: the installed one has the user's record and its own
// copy, the one built from the sources has tools/play.sh.
TEST(ChooseRecordTest, RefusesWhenTheDataFolderCannotBeMade) {
  ScratchDirectory dir;
  WriteFileText(dir / "shipped.dat", "shipped");
  WriteFileText(dir / "blocker", "a file where the folder should be");
  RecordRequest request;
  request.dataFile = (dir / "Data.dat").string();
  request.userRecord = true;
  request.shippedRecord = dir / "shipped.dat";
  request.userFolder = dir / "blocker" / "purnakka";
  const Result<RecordChoice> choice = ChooseRecord(request);
  ASSERT_FALSE(choice);
  EXPECT_NE(choice.failure().reason.find("blocker"), std::string::npos) << choice.failure().reason;
}

}  // namespace
}  // namespace purnakka
