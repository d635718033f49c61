#include <gtest/gtest.h>

#include "app/record_location.h"

namespace purnakka {
namespace {

// In the games' data folder beside the program's, as Debian's games policy has it: the same from
// bin/ (an install) and games/ (the package).
TEST(ShippedRecordTest, LiesInTheGamesDataBesideTheProgramsFolder) {
  EXPECT_EQ(ShippedRecordBeside("/opt/game/bin/purnakka").lexically_normal(),
            std::filesystem::path("/opt/game/share/games/purnakka/Data.dat"));
  EXPECT_EQ(ShippedRecordBeside("/usr/games/purnakka").lexically_normal(),
            std::filesystem::path("/usr/share/games/purnakka/Data.dat"));
  EXPECT_EQ(ShippedRecordBeside(""), std::filesystem::path());
}

}  // namespace
}  // namespace purnakka
