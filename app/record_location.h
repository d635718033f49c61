#pragma once

#include <filesystem>
#include <string>

namespace purnakka {

// The user's data folder for the game: $XDG_DATA_HOME/purnakka, or ~/.local/share/purnakka when
// XDG_DATA_HOME is unset, empty or relative (as the XDG rules say). Empty when neither is known.
std::filesystem::path UserRecordFolder(const char* xdgDataHome, const char* home);

// The user's settings folder for the game: $XDG_CONFIG_HOME/purnakka, or ~/.config/purnakka by
// the same rules. Empty when neither is known.
std::filesystem::path UserConfigFolder(const char* xdgConfigHome, const char* home);

// Where an installed program finds the record it ships: beside the program, up one folder, in
// share/games/purnakka. Empty when the program's own path is unknown.
std::filesystem::path ShippedRecordBeside(const std::filesystem::path& program);

struct RecordChoice {
  std::string dataFile;  // the record file of this run
  std::string error;     // one line, when the user's record cannot be put in place
};

// The record file of a run. --data, or a Data.dat in the working directory, is used as it is;
// --user-record, or an installed program started elsewhere in a window, uses the user's data
// folder and puts the shipped record there the first time (never over an existing one). A
// headless run (a replay, a test, a tool) never falls back on the player's record by itself.
struct RecordRequest {
  std::string dataFile;  // as the command line gave it, or the default Data.dat
  bool dataGiven = false;
  bool userRecord = false;
  bool headless = false;
  std::filesystem::path shippedRecord;  // the installed copy; empty or missing when not installed
  std::filesystem::path userFolder;     // UserRecordFolder()
};
RecordChoice ChooseRecord(const RecordRequest& request);

}  // namespace purnakka
