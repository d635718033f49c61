#pragma once

#include <optional>
#include <string>

#include "machine/task.h"

namespace purnakka {

struct Game;
struct PlatformSettings;

// The record file as the game finds it. `bytes` holds the record now in place; without them,
// `fault` and `detail` are the fatal error's, or `mend` says that a damaged player's record is
// still to be mended. `notice` tells what became of a damaged player's record.
struct RecordCheck {
  std::optional<std::string> bytes;
  std::string fault, detail;
  std::string notice;
  bool mend = false;
};

// How a damaged player's record is mended: under the record's lock taken here (and waited for,
// as on the desktop), under the caller's, or not yet (`mend` then says it must be).
enum class Mending { kTakingTheLock, kUnderTheLock, kLater };

// Looks at the record file as ReadRecord reads it: a record is eleven items of the record's own
// form (a file that is not is never taken for one). A damaged player's record (playersRecord) is
// moved aside and the shipped one put in its place; any other record file is left as it is.
// ReadRecord does this itself; the program also does it before its window opens, so that a
// player hears of a bad record at once.
RecordCheck CheckRecordFile(const PlatformSettings& settings,
                            Mending mending = Mending::kTakingTheLock);

// The best result in Data.dat: read once at start-up, rewritten after every game.
Task<> ReadRecord(Game& game);
// Not while the autopilot plays. Under the record's lock the file is read again; when another
// copy of the game has written it meanwhile, the better best game of the two is kept whole and
// the minutes of the game just finished (`playMinutes`) are added to its total, and this copy
// goes on with that record.
Task<> WriteRecord(Game& game);
// At every title entry: a record whose check word or cheat marker fails gets a fixed name.
void VerifyRecord(Game& game);
// The verification word of the score band that holds the score, or nothing.
std::optional<std::string> CheckWordFor(float score);

}  // namespace purnakka
