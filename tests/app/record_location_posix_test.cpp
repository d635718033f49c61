#include <gtest/gtest.h>

#include "app/record_location.h"
#include "support/program_run.h"

namespace purnakka {
namespace {

namespace fs = std::filesystem;

// In the games' data folder beside the program's, as Debian's games policy has it: the same from
// bin/ (an install) and games/ (the package).
TEST(ShippedRecordTest, LiesInTheGamesDataBesideTheProgramsFolder) {
  EXPECT_EQ(ShippedRecordBeside("/opt/game/bin/purnakka").lexically_normal(),
            std::filesystem::path("/opt/game/share/games/purnakka/Data.dat"));
  EXPECT_EQ(ShippedRecordBeside("/usr/games/purnakka").lexically_normal(),
            std::filesystem::path("/usr/share/games/purnakka/Data.dat"));
  EXPECT_EQ(ShippedRecordBeside(""), std::filesystem::path());
}

// The way to a record fits how the program was installed, and the record asked for.
TEST(RecordAdviceTest, FitsHowTheProgramWasInstalled) {
  testing::ScratchDirectory dir;
  RecordRequest request;
  request.shippedRecord = dir / "bin" / ".." / "share" / "Data.dat";
  EXPECT_EQ(RecordAdvice(request),
            "tools/play.sh puts the shipped one in place; --data FILE names another");
  fs::create_directories(dir / "bin");
  fs::create_directories(dir / "share");
  testing::WriteFileText(dir / "share" / "Data.dat", "shipped");
  const std::string shipped = (dir / "share" / "Data.dat").string();
  EXPECT_EQ(RecordAdvice(request),
            "purnakka --user-record plays on your own record, as the menu does; a copy of " +
                shipped + " here starts a record in this folder; --data FILE names another");
  request.dataGiven = true;
  EXPECT_EQ(RecordAdvice(request),
            "a copy of " + shipped +
                " there starts a record of its own; without --data, purnakka --user-record "
                "plays on your own record, as the menu does");
}

}  // namespace
}  // namespace purnakka
