/*
 * Checks how the best game's record is read, written, merged with another copy's and verified,
 * down to the bytes on disk. The fixtures give a test its own scratch folder and a path in it; a
 * test puts bytes there, runs ReadRecord, WriteRecord or FinishGame on a TestGame, and compares
 * state, file, folder and messages. Faults that end the program arrive as a ProgramEnd exception,
 * which FatalStop turns into a status and the text on the screen. Order matters in the merge
 * tests: a game must first read the record, then the file changes, then the game writes.
 */
#include "frontend/record_file.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "combat/autopilot.h"
#include "driver/game_driver.h"
#include "host_input/input_script.h"
#include "support/program_run.h"
#include "support/run_task.h"
#include "support/screen_text.h"
#include "support/small_disk.h"
#include "support/test_game.h"

namespace purnakka {
namespace {

using testing::Await;
using testing::ProgramEnd;

// How many entries a directory holds, besides the record's lock file (which stays: removing it
// could let two copies lock two different files).
std::size_t FilesIn(const testing::ScratchDirectory& directory) {
  std::size_t n = 0;
  // The walk does not go down into folders: one counts as a single entry, whatever it holds.
  for (const auto& entry : std::filesystem::directory_iterator(directory.path()))
    n += entry.path().filename() != "Data.dat.lock";
  return n;
}

using testing::ReadFileText;
using testing::ScratchDirectory;
using testing::TestGame;
using testing::TextAt;
using testing::WriteFileText;

// The record of the worked example: Pepe died at the third level of the second episode.
constexpr const char* kPepeFile =
    "Pepe\r\n 12345 \r\n 0 \r\n 1 \r\n 2 \r\n-1 \r\n 66.66666 \r\n 12.50833 \r\n 100.25 \r\n"
    "papu\r\n 0 \r\n";

// 4000 random bytes, as a file of another program would be: eleven items and more, of no
// record's form.
std::string ForeignBytes() {
  // The seed is fixed and the standard lays down this generator's output, so two calls give equal
  // bytes. The test of damaged records relies on that: it writes the result of one call and
  // compares with another.
  std::mt19937 random(4000);
  std::string bytes;
  for (int i = 0; i < 4000; ++i)
    bytes += static_cast<char>(random() & 0xff);
  return bytes;
}

// Sets the path alone. The file is then not marked as the player's own record, so a damaged one
// stops the game and is not kept aside; PlayersRecord adds that mark.
PlatformSettings WithData(const std::string& path) {
  PlatformSettings settings;
  settings.dataFile = path;
  return settings;
}

// Runs a routine that must end the program, and gives the status and the fault on the screen.
template <typename Routine>
std::pair<int, std::string> FatalStop(TestGame& t, Routine routine) {
  // The screen is read in the handler, after the fault report has been drawn and while the game
  // still exists.
  try {
    routine();
  } catch (const ProgramEnd& end) {
    return {end.status, TextAt(t.screen().shown(), 1, 1)};
  }
  ADD_FAILURE() << "the program went on";
  // A status of -1 differs from the 1 that the callers expect, so a program that went on also
  // fails their own checks.
  return {-1, {}};
}

// The path is made from scratch, and members are initialised in the order they are declared, so
// scratch has to stay first. A new fixture for each test means that no record is there until the
// test writes one.
class RecordFileTest : public ::testing::Test {
 protected:
  ScratchDirectory scratch;
  std::string path = (scratch / "Data.dat").string();
};

TEST_F(RecordFileTest, ReadsTheElevenItems) {
  // Text behind the eleventh item must neither be taken for an item nor make the record bad.
  WriteFileText(path, std::string(kPepeFile) + "and whatever follows is never read,\r\n");
  TestGame t(WithData(path));
  Await(t.platform, ReadRecord(t.game));
  const GameState& s = t.state();
  EXPECT_EQ(s.bestName, "Pepe");
  EXPECT_EQ(s.bestScore, 12345);
  EXPECT_EQ(s.bestBossEnergy, 0);
  EXPECT_EQ(s.bestEpisode, 1);
  EXPECT_EQ(s.bestLevel, 2);
  EXPECT_EQ(s.bestHealth, -1);
  // These compare floats for exact equality: the text must become the same float as the literal of
  // the same digits.
  EXPECT_EQ(s.bestAccuracy, 66.66666f);
  EXPECT_EQ(s.bestPlayMinutes, 12.50833f);
  EXPECT_EQ(s.totalPlayMinutes, 100.25f);
  EXPECT_EQ(s.bestCheckWord, "papu");
  EXPECT_EQ(s.bestCheatBonus, 0);
}

TEST_F(RecordFileTest, WritesTheElevenLinesOfTheWorkedExample) {
  TestGame t(WithData(path));
  GameState& s = t.state();
  s.bestName = "Pepe";
  s.bestScore = 12345;
  s.bestBossEnergy = 0;
  s.bestEpisode = 1;
  s.bestLevel = 2;
  s.bestHealth = -1;
  // As a float this is about 66.666664, so seven digits give 66.66666 where the exact fraction
  // would round to 66.66667. Likewise 750.5 / 60 is written as 12.50833.
  s.bestAccuracy = 200.0f * 100.0f / 300.0f;
  s.bestPlayMinutes = 750.5f / 60.0f;
  s.totalPlayMinutes = 100.25f;
  s.bestCheckWord = *CheckWordFor(12345);
  s.bestCheatBonus = 0;
  Await(t.platform, WriteRecord(t.game));
  // Numbers stand between blanks, and a minus sign takes the place of the leading one: " 2 " but
  // "-1 ". A change in this form also makes the merge see another copy's record, since it goes by
  // the bytes.
  EXPECT_EQ(ReadFileText(path), kPepeFile);
  EXPECT_EQ(FilesIn(scratch), 1u) << "nothing is left beside the record";
}

// A case of bytes and the fault they must lead to. An unset bytes makes no file, which is another
// case than a file with nothing in it.
struct FatalCase {
  const char* name;
  std::optional<std::string> bytes;  // nothing: no file at all
  const char* fault;
};

class RecordFileFatalTest : public RecordFileTest,
                            public ::testing::WithParamInterface<FatalCase> {};

TEST_P(RecordFileFatalTest, StopsWithTheFaultReport) {
  if (GetParam().bytes) WriteFileText(path, *GetParam().bytes);
  TestGame t(WithData(path));
  // Await stands inside the routine, so that the ProgramEnd it throws is caught by FatalStop.
  const auto [status, shown] = FatalStop(t, [&] { Await(t.platform, ReadRecord(t.game)); });
  EXPECT_EQ(status, 1);
  EXPECT_EQ(shown, GetParam().fault);
  EXPECT_EQ(TextAt(t.screen().shown(), 3, 1), "Hit any key to return to system");
  EXPECT_EQ(std::filesystem::exists(path), GetParam().bytes.has_value()) << "never created";
  // The user's own file is left as it is, and the message names it.
  if (GetParam().bytes) {
    EXPECT_EQ(ReadFileText(path), *GetParam().bytes);
  }
  // Neither a half-written file nor a damaged copy may appear beside the record; with no file to
  // begin with, the folder stays empty.
  EXPECT_EQ(FilesIn(scratch), GetParam().bytes ? 1u : 0u);
  ASSERT_EQ(t.backend.messages.size(), 1u);
  EXPECT_NE(t.backend.messages[0].find(std::filesystem::absolute(path).string()), std::string::npos)
      << t.backend.messages[0];
}

// Two faults are told apart. Too few items is "Input past end of file"; enough items with a wrong
// one among them is "Bad file format". NoLineEnds and BareLfLineEnds hold eleven words each and
// still count as too short, because neither a blank nor a lone LF ends the name. In
// TenItemsAndBlanks the blanks and the LF after the tenth item do not make an eleventh.
INSTANTIATE_TEST_SUITE_P(
    Files, RecordFileFatalTest,
    ::testing::Values(
        FatalCase{"Missing", std::nullopt, "File not found"},
        FatalCase{"Empty", "", "Input past end of file"},
        FatalCase{"TenItems",
                  "Pepe\r\n 1 \r\n 0 \r\n 1 \r\n 2 \r\n-1 \r\n 6 \r\n 1 \r\n 1 \r\nx\r\n",
                  "Input past end of file"},
        FatalCase{"TenItemsAndBlanks",
                  "Pepe\r\n 1 \r\n 0 \r\n 1 \r\n 2 \r\n-1 \r\n 6 \r\n 1 \r\n 1 "
                  "\r\nx\r\n  \n ",
                  "Input past end of file"},
        FatalCase{"NoLineEnds", "Pepe 12345 0 1 2 -1 66 12 100 papu 0", "Input past end of file"},
        FatalCase{"BareLfLineEnds",
                  "Pepe\n 12345 \n 0 \n 1 \n 2 \n-1 \n 66 \n 12 \n 100 \npapu\n 0 \n",
                  "Input past end of file"},
        // Eleven items, but not of the record's form: no record all the same.
        FatalCase{"ATextWhereANumberStands",
                  "Pepe\r\n 12345 \r\n 0 \r\n yksi \r\n 2 \r\n-1 \r\n 66 \r\n 12 \r\n 100 "
                  "\r\npapu\r\n 0 \r\n",
                  "Bad file format"},
        FatalCase{"ACheckWordOfOtherLetters",
                  "Pepe\r\n 12345 \r\n 0 \r\n 1 \r\n 2 \r\n-1 \r\n 66 \r\n 12 \r\n 100 "
                  "\r\npa\x01pu\r\n 0 \r\n",
                  "Bad file format"},
        FatalCase{"ForeignBytes", ForeignBytes(), "Bad file format"},
        // Cut in the middle of a number: cut short, whatever the cut left.
        FatalCase{"CutInsideAnExponent", "Pepe\r\n 1.234568E", "Input past end of file"}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder opens as an empty stream, but it is no record, and the player hears what it is.
TEST_F(RecordFileTest, AFolderInTheRecordsPlaceIsSaidToBeOne) {
  std::filesystem::create_directory(path);
  TestGame t(WithData(path));
  const auto [status, shown] = FatalStop(t, [&] { Await(t.platform, ReadRecord(t.game)); });
  EXPECT_EQ(status, 1);
  // A file with too few items gives "Input past end of file"; a folder must not be mistaken for
  // one, so it has a fault of its own.
  EXPECT_EQ(shown, "Path/File access error");
  ASSERT_EQ(t.backend.messages.size(), 1u);
  EXPECT_NE(t.backend.messages[0].find(path + " is a folder, not a record file"), std::string::npos)
      << t.backend.messages[0];
}

TEST_F(RecordFileTest, AnEleventhItemCutByTheEndOfTheFileIsRead) {
  std::string bytes = kPepeFile;
  bytes.resize(bytes.size() - 3);  // " 0 \r\n" cut to " 0"
  WriteFileText(path, bytes);
  TestGame t(WithData(path));
  // The 5 would still be there if the cut item were passed over, so the 0 below proves that it was
  // read.
  t.state().bestCheatBonus = 5;
  Await(t.platform, ReadRecord(t.game));
  EXPECT_EQ(t.state().bestCheatBonus, 0);
}

// Every record that the game has written and read stays one: the shipped record and the ones the
// recorded games leave, the first shipped record (no check word), numbers written without their
// blanks, items between commas, a quoted name, small exponent letters, an eleventh item cut by
// the end of the file, text behind the eleventh item.
TEST_F(RecordFileTest, EveryRecordTheGameHasWrittenIsStillOne) {
  // The number forms to keep readable include a plus sign, a bare point before or after the
  // digits, and exponents with e, d or D: 6.6e1 is 66 and 1D+02 is 100.
  std::vector<std::string> records = {
      ReadFileText(PURNAKKA_SOURCE_DIR "/data/Data.dat"),
      "Nobody\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n\r\n 0 \r\n",
      "Pepe\r\n12345\r\n0\r\n1\r\n2\r\n-1\r\n66.66666\r\n12.50833\r\n100.25\r\npapu\r\n0\r\n",
      "Pepe, 12345 , 0 , 1 , 2 ,-1 , 66.66666 , 12.50833 , 100.25 ,papu, 0 \r\n",
      "\"Pe,pe\"\r\n+12345\r\n .0 \r\n 1. \r\n 2 \r\n-1 \r\n 6.6e1 \r\n 1.2d1 \r\n 1D+02 "
      "\r\npapu\r\n 0",
      std::string(kPepeFile) + "\x89PNG and whatever follows\r\n",
  };
  // Records of recorded games join by their file ending, so a new one in tests/data is tested
  // without a change here.
  for (const auto& entry : std::filesystem::directory_iterator(PURNAKKA_SOURCE_DIR "/tests/data")) {
    if (entry.path().string().ends_with(".Data.dat")) records.push_back(ReadFileText(entry.path()));
  }
  for (const std::string& record : records) {
    WriteFileText(path, record);
    // The same file goes two ways: CheckRecordFile judges it without a game and must hand back the
    // bytes whole, text behind the eleventh item included; then ReadRecord must load it without a
    // message.
    const RecordCheck check = CheckRecordFile(WithData(path));
    EXPECT_EQ(check.bytes, record) << check.fault << ": " << check.detail;
    TestGame t(WithData(path));
    Await(t.platform, ReadRecord(t.game));
    EXPECT_TRUE(t.backend.messages.empty()) << record;
  }
}

TEST_F(RecordFileTest, AnyBytesGiveARecordOrTheFaultReport) {
  // The fixed seed makes a failing file number mean the same bytes on the next run.
  std::mt19937 bytes(1234);
  const std::string alphabet =
      "0123456789 ,\r\n\"\t.-+EDed\x84\x94"
      "abc";
  // Odd files take any byte at all; even ones draw from the characters that records are made of,
  // and so get further into the parsing. Lengths run from 0 to 119.
  for (int file = 0; file < 300; ++file) {
    std::string content;
    const int length = static_cast<int>(bytes() % 120);
    for (int i = 0; i < length; ++i) {
      content += file % 2 ? static_cast<char>(bytes() & 255) : alphabet[bytes() % alphabet.size()];
    }
    WriteFileText(path, content);
    TestGame t(WithData(path));
    try {
      Await(t.platform, ReadRecord(t.game));
      // The second, ninth and eleventh items: even digits with a large exponent must not leave an
      // infinity or a NaN in the state.
      for (float v : {t.state().bestScore, t.state().totalPlayMinutes, t.state().bestCheatBonus}) {
        EXPECT_TRUE(std::isfinite(v)) << "file " << file;
      }
    } catch (const ProgramEnd& end) {
      // ProgramEnd is the one exception let through here; another kind would fail the test.
      EXPECT_EQ(end.status, 1);
      const std::string fault = TextAt(t.screen().shown(), 1, 1);
      EXPECT_TRUE(fault == "Input past end of file" || fault == "Bad file format")
          << "file " << file << ": " << fault;
    }
  }
}

// --- The player's record, damaged: kept aside, and the installed one takes its place

PlatformSettings PlayersRecord(const std::string& path) {
  PlatformSettings settings = WithData(path);
  // This mark is what allows a damaged file to be moved aside and the installed record to be put
  // in its place.
  settings.playersRecord = true;
  settings.installedRecord = PURNAKKA_SOURCE_DIR "/data/Data.dat";
  return settings;
}

const std::string kShipped = ReadFileText(PURNAKKA_SOURCE_DIR "/data/Data.dat");

TEST_F(RecordFileTest, ADamagedPlayersRecordIsKeptAsideAndTheInstalledOneTakesItsPlace) {
  for (const std::string& damaged :
       std::vector<std::string>{"", "Pepe\r\n 12345 \r\n", "\x89PNG\r\n", ForeignBytes()}) {
    // Each pass damages the same path again, and the files kept aside pile up from pass to pass.
    // The game is new in each, so its messages hold that pass's alone.
    WriteFileText(path, damaged);
    TestGame t(PlayersRecord(path));
    Await(t.platform, ReadRecord(t.game));
    EXPECT_EQ(t.state().bestName, "Pelimies") << "plays on with the installed record";
    EXPECT_EQ(ReadFileText(path), kShipped);
    ASSERT_EQ(t.backend.messages.size(), 1u);
    EXPECT_NE(t.backend.messages[0].find("kept as " + path + ".damaged"), std::string::npos)
        << t.backend.messages[0];
  }
  // Three damaged files, each under a name of its own: none is lost.
  EXPECT_EQ(ReadFileText(path + ".damaged"), "");
  // The first file kept aside takes the plain ending; later ones count on from 2 because the names
  // before them are taken.
  EXPECT_EQ(ReadFileText(path + ".damaged-2"), "Pepe\r\n 12345 \r\n");
  EXPECT_EQ(ReadFileText(path + ".damaged-3"), "\x89PNG\r\n");
  EXPECT_EQ(ReadFileText(path + ".damaged-4"), ForeignBytes());
  // The record itself and the four files kept aside.
  EXPECT_EQ(FilesIn(scratch), 5u);
}

// A link to the record stays a link: the file it names is kept aside and replaced.
TEST_F(RecordFileTest, ADamagedRecordBehindALinkIsKeptAsideBesideTheFile) {
  std::filesystem::create_directory(scratch / "real");
  const std::string real = (scratch / "real" / "Data.dat").string();
  WriteFileText(real, "cut");
  std::error_code noLinks;
  // The target is relative, so it is looked up from the folder that holds the link, not from the
  // working directory.
  std::filesystem::create_symlink("real/Data.dat", path, noLinks);
  if (noLinks) GTEST_SKIP() << "no symbolic links here: " << noLinks.message();
  TestGame t(PlayersRecord(path));
  Await(t.platform, ReadRecord(t.game));
  // Renaming a new file onto the link's own path would put a plain file there and leave the real
  // record damaged.
  EXPECT_TRUE(std::filesystem::is_symlink(path));
  EXPECT_EQ(ReadFileText(real), kShipped);
  EXPECT_EQ(ReadFileText(real + ".damaged"), "cut");
}

TEST_F(RecordFileTest, ADamagedPlayersRecordWithNoInstalledOneStopsTheGameUntouched) {
  WriteFileText(path, "cut");
  PlatformSettings settings = PlayersRecord(path);
  // This folder is never made, so there is nothing to put in the damaged record's place. The game
  // must find that out before it moves the file, or the player is left with no record.
  settings.installedRecord = (scratch / "nowhere" / "Data.dat").string();
  TestGame t(settings);
  EXPECT_EQ(FatalStop(t, [&] { Await(t.platform, ReadRecord(t.game)); }).second,
            "Input past end of file");
  EXPECT_EQ(ReadFileText(path), "cut");
  EXPECT_EQ(FilesIn(scratch), 1u);
}

// Another program left the player's record unreadable while this copy played: it is kept aside
// and this copy's record goes in its place.
TEST_F(RecordFileTest, APlayersRecordLeftUnreadableMeanwhileIsKeptAside) {
  WriteFileText(path, kPepeFile);
  TestGame t(PlayersRecord(path));
  Await(t.platform, ReadRecord(t.game));
  // The file changes after the read, so WriteRecord finds bytes that this copy has not seen and
  // that do not parse. As the record is the player's, it is kept aside and the write goes on;
  // without that mark the same case stops the game.
  WriteFileText(path, "Muu\r\n");
  t.state().playMinutes = 1;
  t.state().totalPlayMinutes += 1;
  Await(t.platform, WriteRecord(t.game));
  EXPECT_EQ(ReadFileText(path + ".damaged"), "Muu\r\n");
  // The 13 characters are the name with its line end, 6, and the score between its blanks, 7.
  EXPECT_EQ(ReadFileText(path).substr(0, 13), "Pepe\r\n 12345 ");
  ASSERT_EQ(t.backend.messages.size(), 1u);
  EXPECT_NE(t.backend.messages[0].find("kept as " + path + ".damaged"), std::string::npos);
}

// --- The round trip through the file

class NameRoundTripTest : public RecordFileTest,
                          public ::testing::WithParamInterface<std::string> {};

TEST_P(NameRoundTripTest, NameComesBackAndTheOtherItemsKeepTheirLines) {
  TestGame writer(WithData(path));
  writer.state().bestName = GetParam();
  writer.state().bestScore = 777;
  writer.state().bestCheckWord = "porkkana";
  writer.state().bestCheatBonus = 10;
  Await(writer.platform, WriteRecord(writer.game));
  // A second game reads the file, so nothing can come from the writer's memory.
  TestGame reader(WithData(path));
  Await(reader.platform, ReadRecord(reader.game));
  EXPECT_EQ(reader.state().bestName, GetParam());
  // A name that took up too many items or too few would shift the ones behind it, so the score,
  // word and bonus are checked too.
  EXPECT_EQ(reader.state().bestScore, 777);
  EXPECT_EQ(reader.state().bestCheckWord, "porkkana");
  EXPECT_EQ(reader.state().bestCheatBonus, 10);
}

// The comma, the quote and the outer blanks are what could split or trim a name on its way through
// the file.
INSTANTIATE_TEST_SUITE_P(Names, NameRoundTripTest,
                         ::testing::Values("", "Pepe",
                                           "J\x84"
                                           "\x84k\x94",
                                           "Pe,pe", " Pe pe ", "Pe\"pe", "Neurovelho"));

TEST_F(RecordFileTest, EmptyNameIsAnEmptyFirstLine) {
  TestGame t(WithData(path));
  Await(t.platform, WriteRecord(t.game));
  // A fresh game has no name and a score of 0, so the line end is followed at once by the score's
  // leading blank and digit.
  EXPECT_EQ(ReadFileText(path).substr(0, 4), "\r\n 0");
}

TEST_F(RecordFileTest, NumbersComeBackAsTheirSevenDigitForm) {
  struct Row {
    float written, readBack;
  };
  // 12345678 fits a float exactly but has eight digits; seven give 1.234568E+07, which reads back
  // as 12345680. An infinity is written as the largest seven-digit value, and a NaN as 0, so the
  // file stays readable.
  const Row rows[] = {
      {12345678, 12345680},     {1234567, 1234567},        {-1, -1}, {0.5f, 0.5f}, {1e-7f, 1e-7f},
      {INFINITY, 3.402823e38f}, {-FLT_MAX, -3.402823e38f}, {NAN, 0}};
  for (const Row& row : rows) {
    // This writer has read no record, so the file left by the row before is replaced: no minutes
    // are added to it.
    TestGame writer(WithData(path));
    writer.state().totalPlayMinutes = row.written;
    Await(writer.platform, WriteRecord(writer.game));
    TestGame reader(WithData(path));
    Await(reader.platform, ReadRecord(reader.game));
    EXPECT_EQ(reader.state().totalPlayMinutes, row.readBack) << row.written;
  }
}

// --- Another copy of the game wrote the record meanwhile

struct MergeCase {
  const char* name;
  const char* theirs;  // what the other copy wrote after this one read kPepeFile; null: removed
  float ourBest;       // this copy's best when its game ends (12345: not beaten)
  const char* merged;
};

class RecordMergeTest : public RecordFileTest, public ::testing::WithParamInterface<MergeCase> {};

// Reads kPepeFile, changes the state as a finished game would, lets the other copy write or remove
// the file, and then writes.
TEST_P(RecordMergeTest, KeepsTheBetterBestGameWholeAndAddsThisGamesMinutes) {
  WriteFileText(path, kPepeFile);
  TestGame t(WithData(path));
  Await(t.platform, ReadRecord(t.game));
  GameState& s = t.state();
  // A best of 12345 equals what was just read and stands for a game that beat nothing, so Pepe's
  // state is left alone.
  if (GetParam().ourBest != s.bestScore) {
    s.bestName = "Uusi";
    s.bestScore = GetParam().ourBest;
    s.bestEpisode = 2;
    // The word must belong to the new score, or the title check would replace the name. The
    // dereference needs a score within a band.
    s.bestCheckWord = *CheckWordFor(s.bestScore);
  }
  s.playMinutes = 10;
  // This copy's total becomes 110.25, but a merge must add just the 10 to the total on disk:
  // 104.25 gives 114.25, not the sum of both totals.
  s.totalPlayMinutes += s.playMinutes;
  if (GetParam().theirs) {
    WriteFileText(path, GetParam().theirs);
  } else {
    std::filesystem::remove(path);
  }
  Await(t.platform, WriteRecord(t.game));
  EXPECT_EQ(ReadFileText(path), GetParam().merged);
  // This copy goes on with the merged record, and its next write needs no merging.
  const std::string merged = ReadFileText(path);
  // playMinutes is still 10 here, so this also shows that the same minutes are not added a second
  // time.
  Await(t.platform, WriteRecord(t.game));
  EXPECT_EQ(ReadFileText(path), merged);
}

// The best game is taken whole from one side. In OursIsBetter the level, health and times are this
// copy's, and none of Muu's 5, 0, 1, 2, 50, 3 is mixed in; the total alone comes from both. With
// the file removed there is nothing to add to, so this copy's own 110.25 is written.
INSTANTIATE_TEST_SUITE_P(
    Records, RecordMergeTest,
    ::testing::Values(
        MergeCase{"TheirsIsBetter",
                  "Muu\r\n 15000 \r\n 5 \r\n 0 \r\n 1 \r\n 2 \r\n 50 \r\n 3 \r\n 104.25 \r\n"
                  "punajuu\r\n 0 \r\n",
                  12345,
                  "Muu\r\n 15000 \r\n 5 \r\n 0 \r\n 1 \r\n 2 \r\n 50 \r\n 3 \r\n 114.25 \r\n"
                  "punajuu\r\n 0 \r\n"},
        MergeCase{"OursIsBetter",
                  "Muu\r\n 15000 \r\n 5 \r\n 0 \r\n 1 \r\n 2 \r\n 50 \r\n 3 \r\n 104.25 \r\n"
                  "punajuu\r\n 0 \r\n",
                  20000,
                  "Uusi\r\n 20000 \r\n 0 \r\n 2 \r\n 2 \r\n-1 \r\n 66.66666 \r\n 12.50833 \r\n"
                  " 114.25 \r\nkurkku\r\n 0 \r\n"},
        // A tie is no new record, as in the game: the one on disk stays.
        MergeCase{"ATieKeepsTheirs",
                  "Muu\r\n 15000 \r\n 5 \r\n 0 \r\n 1 \r\n 2 \r\n 50 \r\n 3 \r\n 104.25 \r\n"
                  "punajuu\r\n 0 \r\n",
                  15000,
                  "Muu\r\n 15000 \r\n 5 \r\n 0 \r\n 1 \r\n 2 \r\n 50 \r\n 3 \r\n 114.25 \r\n"
                  "punajuu\r\n 0 \r\n"},
        // Only the bytes tell: the same record written otherwise is another copy's.
        MergeCase{"TheSameRecordWrittenOtherwise",
                  "Pepe\r\n12345\r\n0\r\n1\r\n2\r\n-1\r\n66.66666\r\n12.50833\r\n100.25\r\n"
                  "papu\r\n0\r\n",
                  12345,
                  "Pepe\r\n 12345 \r\n 0 \r\n 1 \r\n 2 \r\n-1 \r\n 66.66666 \r\n 12.50833 \r\n"
                  " 110.25 \r\npapu\r\n 0 \r\n"},
        // A record removed meanwhile is written anew, as it always was.
        MergeCase{"Removed", nullptr, 12345,
                  "Pepe\r\n 12345 \r\n 0 \r\n 1 \r\n 2 \r\n-1 \r\n 66.66666 \r\n 12.50833 \r\n"
                  " 110.25 \r\npapu\r\n 0 \r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A record that another copy left unreadable is the user's own file: never written over.
TEST_F(RecordFileTest, AnUnreadableRecordLeftByAnotherCopyIsNotWrittenOver) {
  WriteFileText(path, kPepeFile);
  TestGame t(WithData(path));
  Await(t.platform, ReadRecord(t.game));
  // Two items of eleven, so the merge cannot read it. WithData does not mark the record as the
  // player's, so the game stops where it would otherwise keep the file aside.
  WriteFileText(path, "Muu\r\n 15000 \r\n");
  const auto [status, shown] = FatalStop(t, [&] { Await(t.platform, WriteRecord(t.game)); });
  EXPECT_EQ(status, 1);
  EXPECT_EQ(shown, "Input past end of file");
  EXPECT_EQ(ReadFileText(path), "Muu\r\n 15000 \r\n");
}

// --- Writing never loses the record

enum class Obstacle { kFolder, kDiskFull, kReadOnly };

// An obstacle to the write and the fault text it must lead to.
struct BrokenWrite {
  const char* name;
  Obstacle obstacle;
  const char* shown;
};

class RecordWriteFailureTest : public RecordFileTest,
                               public ::testing::WithParamInterface<BrokenWrite> {};

// Faults that stop even root, who may write anywhere: a directory in the way, a disk that takes
// no more bytes (a file size limit of 4 bytes stands in for it), and a record made read-only.
TEST_P(RecordWriteFailureTest, OldRecordStaysAndTheProgramStops) {
  const Obstacle obstacle = GetParam().obstacle;
  // With a folder in the record's place the old text goes inside it, which shows that the folder's
  // contents survive as well.
  const std::string kept = obstacle == Obstacle::kFolder ? path + "/old" : path;
  if (obstacle == Obstacle::kFolder) std::filesystem::create_directory(path);
  WriteFileText(kept, kPepeFile);
  if (obstacle == Obstacle::kReadOnly)
    std::filesystem::permissions(path, std::filesystem::perms(0444));
  TestGame t(WithData(path));
  t.state().bestName = "Uusi";
  if (obstacle == Obstacle::kDiskFull && testing::SmallDisk::Unavailable())
    GTEST_SKIP() << testing::SmallDisk::Unavailable();
  // The limit starts after the old record is on disk, as it would cut that write short too. Four
  // bytes hold no more than the new name.
  std::optional<testing::SmallDisk> full;
  if (obstacle == Obstacle::kDiskFull) full.emplace(4);
  const auto [status, shown] = FatalStop(t, [&] { Await(t.platform, WriteRecord(t.game)); });
  // Lifted before the checks, so that it bears on the game's write alone.
  full.reset();
  EXPECT_EQ(status, 1);
  EXPECT_EQ(shown, GetParam().shown);
  EXPECT_EQ(ReadFileText(kept), kPepeFile);
  EXPECT_EQ(FilesIn(scratch), 1u) << "no half-written file is left";
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, RecordWriteFailureTest,
    ::testing::Values(BrokenWrite{"DataFileIsADirectory", Obstacle::kFolder,
                                  "Path/File access error"},
                      BrokenWrite{"DiskFull", Obstacle::kDiskFull, "Disk full"},
                      BrokenWrite{"ReadOnly", Obstacle::kReadOnly, "Permission denied"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordFileTest, MissingFolderIsReportedAsSuch) {
  // The write must not make the missing folder; the fault differs from the "File not found" of a
  // missing record.
  TestGame t(WithData((scratch / "no such folder/Data.dat").string()));
  EXPECT_EQ(FatalStop(t, [&] { Await(t.platform, WriteRecord(t.game)); }).second, "Path not found");
}

// --- The end of a game

TEST_F(RecordFileTest, GameThatBeatsTheRecordAsksTheNameAndWritesTheFile) {
  Result<InputScript> parsed = ParseInputScript("purnakka-input 1\n0 line \"Pe,pe\"\n");
  // The name is typed in quotes because of its comma; FinishGame must ask for it by itself, as
  // 12345 beats 12000.
  ASSERT_TRUE(parsed) << parsed.failure().reason;
  ScriptInput typing(std::move(*parsed));
  TestGame t(WithData(path));
  t.platform.AttachInput(&typing);
  GameState& s = t.state();
  s.bestScore = 12000;
  s.bestName = "Vanha";
  s.totalPlayMinutes = 90;
  s.score = 12345;
  s.shotsFired = 300;
  s.shotsHit = 200;
  s.bossEnergy = 0;
  s.episode = 1;
  s.level = 2;
  s.health = -1;
  // The clock counts seconds: 600 of them are 10 minutes, which with the 90 before make the total
  // of 100 in the file.
  s.gameStartTime = t.platform.Clock() - 600;
  Await(t.platform, FinishGame(t.game));
  EXPECT_EQ(ReadFileText(path),
            "\"Pe,pe\"\r\n 12345 \r\n 0 \r\n 1 \r\n 2 \r\n-1 \r\n 66.66666 \r\n 10 \r\n 100 \r\n"
            "papu\r\n 0 \r\n");
  TestGame next(WithData(path));
  Await(next.platform, ReadRecord(next.game));
  // The name outlives the check, so the word that FinishGame stored fits the score.
  VerifyRecord(next.game);
  EXPECT_EQ(next.state().bestName, "Pe,pe");
}

TEST_F(RecordFileTest, GameThatOnlyEqualsTheRecordAddsItsTimeAndKeepsTheName) {
  // No input is attached: equalling 500 must not lead to the name prompt. The 120 seconds add 2
  // minutes to the 1 already there.
  TestGame t(WithData(path));
  GameState& s = t.state();
  s.bestName = "Vanha";
  s.bestScore = 500;
  s.score = 500;
  s.totalPlayMinutes = 1;
  s.gameStartTime = t.platform.Clock() - 120;
  Await(t.platform, FinishGame(t.game));
  EXPECT_EQ(ReadFileText(path).substr(0, 7), "Vanha\r\n");
  EXPECT_EQ(s.totalPlayMinutes, 3);
}

TEST_F(RecordFileTest, TheAutopilotsGameLeavesTheFileAsItWas) {
  WriteFileText(path, kPepeFile);
  TestGame t(WithData(path));
  // The autopilot as attached input is what sets this game apart; its 50000 beats the 12345 in the
  // file and would otherwise be written.
  Autopilot pilot(t.state());
  t.platform.AttachInput(&pilot);
  Await(t.platform, ReadRecord(t.game));
  GameState& s = t.state();
  s.score = 50000;
  s.gameStartTime = t.platform.Clock() - 600;
  Await(t.platform, FinishGame(t.game));
  EXPECT_EQ(ReadFileText(path), kPepeFile);
  EXPECT_EQ(s.bestScore, 50000) << "the record is beaten in memory all the same";
  EXPECT_EQ(FilesIn(scratch), 1u);
}

// --- Verification words

TEST(CheckWordFor, BandsCoverEveryWholeScoreFromZeroOnWithSixteenWords) {
  // Walks the scores upward and notes where the word changes. The set catches a word that comes
  // back in a later band, and previous holds the word of the score before.
  std::set<std::string> words;
  std::optional<std::string> previous;
  for (int score = 0; score <= 100000; ++score) {
    const std::optional<std::string> word = CheckWordFor(static_cast<float>(score));
    ASSERT_TRUE(word.has_value()) << score;
    ASSERT_GE(word->size(), 4u);
    ASSERT_LE(word->size(), 8u);
    ASSERT_EQ(word->find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << *word;
    // A band is a closed range: halfway to the next score lies inside it, or between two bands.
    const std::optional<std::string> half = CheckWordFor(score + 0.5f);
    if (half) {
      EXPECT_EQ(half, word) << score;
    }
    // previous starts out unset, so score 0 counts as the start of a band too, and -0.5 must have
    // no word. Later on, the half below a new band has to fall in a gap, as 499.5 does before 500.
    if (word != previous) {
      EXPECT_TRUE(words.insert(*word).second) << "bands follow each other: " << *word;
      EXPECT_FALSE(CheckWordFor(score - 0.5f).has_value()) << "a gap before the band at " << score;
    }
    previous = word;
  }
  EXPECT_EQ(words.size(), 16u);
  // By now previous is the word of 100000, the last score walked.
  EXPECT_EQ(CheckWordFor(FLT_MAX), previous) << "the last band has no upper limit";
  EXPECT_EQ(CheckWordFor(INFINITY), previous);
}

TEST(CheckWordFor, NoWordOutsideTheBands) {
  // A NaN compares false with every limit, so it must fall outside the bands and not into the open
  // last one.
  for (float score : {-1.0f, -0.5f, -FLT_MAX, NAN})
    EXPECT_EQ(CheckWordFor(score), std::nullopt);
  EXPECT_EQ(CheckWordFor(499), "lanttu");
  EXPECT_EQ(CheckWordFor(499.5f), std::nullopt);
  EXPECT_EQ(CheckWordFor(500), "porkkana");
  // Negative zero equals zero, so it belongs to the first band although its sign is set.
  EXPECT_EQ(CheckWordFor(-0.0f), "lanttu");
}

// A record's score, word and bonus, and the name that must stand after the check: "Pepe" where the
// record passes.
struct VerifyCase {
  const char* name;
  float score;
  const char* word;
  float cheat;
  const char* shownName;
};

class VerifyRecordTest : public ::testing::TestWithParam<VerifyCase> {};

TEST_P(VerifyRecordTest, ReplacesTheNameOfABadRecord) {
  TestGame t;
  GameState& s = t.state();
  s.bestName = "Pepe";
  s.bestScore = GetParam().score;
  s.bestCheckWord = GetParam().word;
  s.bestCheatBonus = GetParam().cheat;
  VerifyRecord(t.game);
  EXPECT_EQ(s.bestName, GetParam().shownName);
  EXPECT_EQ(s.bestCheckWord, GetParam().word) << "only the name changes";
}

// The word must match to the letter, case included. A score without a band does not pass with a
// word from a neighbouring one, and a cheat bonus counts as soon as it is not zero, even below it.
INSTANTIATE_TEST_SUITE_P(
    Records, VerifyRecordTest,
    ::testing::Values(VerifyCase{"Good", 12345, "papu", 0, "Pepe"},
                      VerifyCase{"WrongWord", 12345, "lanttu", 0, "Neurovelho"},
                      VerifyCase{"WordOfAnotherCase", 12345, "Papu", 0, "Neurovelho"},
                      VerifyCase{"NoBandNoWord", -5, "", 0, "Pepe"},
                      VerifyCase{"NoBandButAWord", 499.5f, "lanttu", 0, "Neurovelho"},
                      VerifyCase{"Cheat", 12345, "papu", 10, "jekutus"},
                      VerifyCase{"AnyNonZeroCheat", 12345, "papu", -0.001f, "jekutus"},
                      VerifyCase{"BothFail", 12345, "", 10, "jekutus"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShippedRecord, PassesTheTitleCheck) {
  TestGame t(WithData(PURNAKKA_SOURCE_DIR "/data/Data.dat"));
  Await(t.platform, ReadRecord(t.game));
  // Kept before VerifyRecord, which would write another name over it if the record failed.
  const std::string name = t.state().bestName;
  VerifyRecord(t.game);
  EXPECT_EQ(t.state().bestName, name);
  EXPECT_FALSE(name.empty());
  EXPECT_EQ(t.state().bestCheatBonus, 0);
  const std::string bytes = ReadFileText(PURNAKKA_SOURCE_DIR "/data/Data.dat");
  int lineEnds = 0;
  for (std::size_t at = bytes.find("\r\n"); at != std::string::npos;
       at = bytes.find("\r\n", at + 2)) {
    ++lineEnds;
  }
  // Eleven line ends for eleven items, with the last at the very end, so nothing follows the
  // eleventh line.
  EXPECT_EQ(lineEnds, 11);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

}  // namespace
}  // namespace purnakka
