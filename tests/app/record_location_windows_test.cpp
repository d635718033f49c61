#include <gtest/gtest.h>

#include "app/record_location.h"
#include "files/utf8_path.h"
#include "support/program_run.h"

namespace purnakka {
namespace {

// The zip keeps the shipped record beside the .exe.
TEST(ShippedRecordTest, LiesBesideTheProgram) {
  EXPECT_EQ(ShippedRecordBeside(L"C:\\Games\\Purnakka\\purnakka.exe"),
            std::filesystem::path(L"C:\\Games\\Purnakka\\Data.dat"));
  EXPECT_EQ(ShippedRecordBeside(""), std::filesystem::path());
}

// In Windows' words: the zip's Data.dat beside purnakka.exe and the player's record in
// %APPDATA%, no menu and nothing installed; a copy for a --data record goes there, not here.
TEST(RecordAdviceTest, SpeaksOfTheZipAndTheRecordInAppData) {
  testing::ScratchDirectory dir;
  RecordRequest request;
  request.shippedRecord = dir / "Data.dat";
  request.userFolder = dir / "AppData" / "purnakka";
  const std::string fromSources = RecordAdvice(request);
  EXPECT_NE(fromSources.find("beside purnakka.exe"), std::string::npos) << fromSources;
  EXPECT_EQ(fromSources.find("tools/play.sh"), std::string::npos) << fromSources;
  testing::WriteFileText(dir / "Data.dat", "shipped");
  for (const bool dataGiven : {false, true}) {
    request.dataGiven = dataGiven;
    const std::string advice = RecordAdvice(request);
    EXPECT_EQ(advice.find("menu"), std::string::npos) << advice;
    EXPECT_EQ(advice.find("installed"), std::string::npos) << advice;
    EXPECT_NE(advice.find(Utf8FromPath(request.userFolder / "Data.dat")), std::string::npos)
        << advice;
    EXPECT_NE(advice.find(Utf8FromPath(dir / "Data.dat")), std::string::npos) << advice;
    EXPECT_NE(advice.find(dataGiven ? " there starts a record" : " here starts a record"),
              std::string::npos)
        << advice;
  }
}

}  // namespace
}  // namespace purnakka
