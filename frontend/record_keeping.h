#pragma once

#include <optional>
#include <string>

#include "frontend/record_format.h"

namespace purnakka {

struct PlatformSettings;

// How the game keeps the player's record safe: what a failed write is called, a damaged record
// found at the start (the player's moved aside and the shipped one put in its place, anyone
// else's left as it is), and two copies' records merged.

// The fault a failed write reports, in the words of the old file errors (errno's cause).
std::string WriteFault(int error);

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

// A damaged record file moved aside; "" when that cannot be done, with `fault` and `detail`
// saying why.
std::string MoveAside(const std::string& path, std::string& fault, std::string& detail);

// Another copy wrote `theirs` while this one played: the better best game stays whole (by the
// game's own test of a new record: this copy's only when its score is higher) and every minute
// of both copies counts, the minutes of this copy's game just played added to their total.
StoredRecord MergedRecord(const StoredRecord& ours, const StoredRecord& theirs, float playMinutes);

// The path made whole, for messages.
std::string Absolute(const std::string& path);

}  // namespace purnakka
