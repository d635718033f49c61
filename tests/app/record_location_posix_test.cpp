#include <gtest/gtest.h>

#include "app/record_location.h"

namespace purnakka {
namespace {

TEST(ShippedRecordTest, LiesInShareBesideTheProgramsFolder) {
  EXPECT_EQ(ShippedRecordBeside("/opt/game/bin/purnakka").lexically_normal(),
            std::filesystem::path("/opt/game/share/purnakka/Data.dat"));
  EXPECT_EQ(ShippedRecordBeside(""), std::filesystem::path());
}

}  // namespace
}  // namespace purnakka
