#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace purnakka {

// Data.dat's file format: the eleven items of the best result and the total play time, as the
// game has always written and read them, and the check word that goes with a score.

// The eleven items of Data.dat, in file order.
struct StoredRecord {
  std::string bestName;
  float bestScore = 0;
  float bestBossEnergy = 0;
  float bestEpisode = 0;
  float bestLevel = 0;
  float bestHealth = 0;
  float bestAccuracy = 0;
  float bestPlayMinutes = 0;
  float totalPlayMinutes = 0;
  std::string bestCheckWord;
  float bestCheatBonus = 0;
};

// The faults of a file that holds no record: cut short, or not of the record's form.
inline constexpr const char* kPastEnd = "Input past end of file";
inline constexpr const char* kNotARecord = "Bad file format";

// The record of the bytes, or why they hold none: the fault of the report, and what follows
// "the record file NAME" in its detail.
struct ParsedRecord {
  std::optional<StoredRecord> record;
  const char* fault = nullptr;  // kPastEnd, kNotARecord
  std::string why;
};

// A record is eleven items of the record's own form: numbers where it holds numbers and a check
// word of small letters (or none) in its tenth place. Anything else is no record, even when it
// has eleven items: a foreign file is never taken for one and written over.
ParsedRecord ParseRecord(std::string_view bytes);

// The record's bytes, as the game writes them.
std::string RecordBytes(const StoredRecord& record);

// The verification word of the score band that holds the score, or nothing.
std::optional<std::string> CheckWordFor(float score);

}  // namespace purnakka
