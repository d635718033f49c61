#pragma once

#include <filesystem>
#include <string>

#include "machine/result.h"

namespace purnakka {

// Where an installed program finds the record it ships: on Linux up one folder from the program,
// in share/games/purnakka (Debian's place for a game's data); on Windows beside the .exe. Empty
// when the program's own path is unknown.
std::filesystem::path ShippedRecordBeside(const std::filesystem::path& program);

struct RecordChoice {
  std::string dataFile;   // the record file of this run
  bool players = false;   // the record of the user's data folder, the menu's way
  std::string installed;  // the installed record, when the program has one
};

// The record file of a run. --data, or a Data.dat in the working directory, is used as it is;
// --user-record, or an installed program started in a window elsewhere or in its own folder
// (where the installed copy is no one's record), uses the user's data folder and puts the
// shipped record there the first time (never over an existing one). A headless run (a replay, a
// test, a tool) never falls back on the player's record by itself.
struct RecordRequest {
  std::string dataFile;  // as the command line gave it, or the default Data.dat
  bool dataGiven = false;
  bool userRecord = false;
  bool headless = false;
  std::filesystem::path shippedRecord;  // the installed copy; empty or missing when not installed
  std::filesystem::path userFolder;     // UserDataFolder()
};
// Refused, in one line, when the user's record cannot be put in place.
Result<RecordChoice> ChooseRecord(const RecordRequest& request);

// What the player can do about a missing or damaged record, in words that fit how the program
// was installed: the installed program points at the user's record and the installed copy, any
// other gives the host's own words (MissingRecordHint: tools/play.sh for a build from the
// sources, the page's own play in the browser).
std::string RecordAdvice(const RecordRequest& request);

}  // namespace purnakka
