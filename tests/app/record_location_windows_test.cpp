#include <gtest/gtest.h>

#include "app/record_location.h"

namespace purnakka {
namespace {

// The zip keeps the shipped record beside the .exe.
TEST(ShippedRecordTest, LiesBesideTheProgram) {
  EXPECT_EQ(ShippedRecordBeside(L"C:\\Games\\Purnakka\\purnakka.exe"),
            std::filesystem::path(L"C:\\Games\\Purnakka\\Data.dat"));
  EXPECT_EQ(ShippedRecordBeside(""), std::filesystem::path());
}

}  // namespace
}  // namespace purnakka
