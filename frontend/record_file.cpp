#include "frontend/record_file.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <string_view>

#include "files/damaged_file.h"
#include "files/message_text.h"
#include "files/record_lock.h"
#include "files/text_files.h"
#include "files/utf8_path.h"
#include "frontend/record_items.h"
#include "game/game.h"
#include "game/number_format.h"

namespace purnakka {
namespace {

// Closed ranges of whole-number scores in ascending order; a score between two bands, or below
// the first, has no word.
struct ScoreBand {
  float lowest;
  float highest;
  const char* word;
};

constexpr float kNoLimit = std::numeric_limits<float>::infinity();

constexpr std::array<ScoreBand, 16> kScoreBands{{
    {0, 499, "lanttu"},
    {500, 999, "porkkana"},
    {1000, 1999, "nauris"},
    {2000, 2999, "kaali"},
    {3000, 3999, "sipuli"},
    {4000, 4999, "retiisi"},
    {5000, 5999, "persilja"},
    {6000, 7499, "tilli"},
    {7500, 8999, "selleri"},
    {9000, 10499, "kurpitsa"},
    {10500, 11999, "herne"},
    {12000, 13999, "papu"},
    {14000, 15999, "punajuu"},
    {16000, 17999, "pinaatti"},
    {18000, 19999, "fenkoli"},
    {20000, kNoLimit, "kurkku"},
}};

// The fault a failed write reports, in the words of the old file errors.
std::string WriteFault(int error) {
  struct Fault {
    int error;
    const char* shown;
  };
  static constexpr Fault kFaults[] = {
      {ENOSPC, "Disk full"},
      {EFBIG, "Disk full"},
      {EACCES, "Permission denied"},
      {EPERM, "Permission denied"},
      {EROFS, "Permission denied"},
      {ENOENT, "Path not found"},
      {ENOTDIR, "Path not found"},
      {EISDIR, "Path/File access error"},
      {EEXIST, "Path/File access error"},
      {EBUSY, "Path/File access error"},
      {ENOTEMPTY, "Path/File access error"},
  };
  for (const Fault& fault : kFaults) {
    if (error == fault.error) return fault.shown;
  }
  return "Device I/O error";
}

void AppendText(std::string& out, std::string_view text) {
  out += RecordTextItem(text);
  out += "\r\n";
}

void AppendNumber(std::string& out, float value) {
  out += FormatNumber(value);
  out += " \r\n";
}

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

constexpr const char* kPastEnd = "Input past end of file";
constexpr const char* kNotARecord = "Bad file format";

// As much of a wrong item as a message quotes: enough to know the file by.
constexpr std::size_t kShownOfAnItem = 16;

// The items in file order, as the messages name them.
constexpr const char* kItemNames[] = {
    "the name",           "the best score", "the boss's energy", "the episode",
    "the level",          "the health",     "the accuracy",      "the play minutes",
    "the minutes in all", "the check word", "the cheat marker",
};

// The record of the bytes, or why they hold none: the fault of the report, and what follows
// "the record file NAME" in its detail.
struct ParsedRecord {
  std::optional<StoredRecord> record;
  const char* fault = nullptr;
  std::string why;
};

// A record is eleven items of the record's own form: numbers where it holds numbers and a check
// word of small letters (or none) in its tenth place. Anything else is no record, even when it
// has eleven items: a foreign file is never taken for one and written over.
ParsedRecord ParseRecord(std::string_view bytes) {
  RecordItemReader in(bytes);
  StoredRecord r;
  ParsedRecord parsed;
  int item = 0;
  const auto refuse = [&](const char* fault, std::string why) {
    if (parsed.fault) return;
    parsed.fault = fault;
    parsed.why = std::move(why);
  };
  // A file cut short is told as such, even when the cut left a wrong item before the end.
  const auto pastEnd = [&] {
    if (parsed.fault == kPastEnd) return;
    parsed.fault = kPastEnd;
    parsed.why = "ends before its eleven items (empty, cut short or no record)";
  };
  const auto wrongItem = [&](const std::string& found, const char* form) {
    refuse(kNotARecord, "holds no record: its item " + std::to_string(item) + ", " +
                            kItemNames[item - 1] + ", is " + QuotedText(found, kShownOfAnItem) +
                            ", not " + form);
  };
  const auto text = [&](std::string& field) {
    ++item;
    std::optional<std::string> found = in.Text();
    if (!found) return pastEnd();
    field = std::move(*found);
  };
  const auto number = [&](float& field) {
    ++item;
    const std::optional<std::string> found = in.NumberItem();
    if (!found) return pastEnd();
    if (!IsRecordNumber(*found)) return wrongItem(*found, "a number");
    field = ParseRecordNumber(*found);
  };
  text(r.bestName);
  number(r.bestScore);
  number(r.bestBossEnergy);
  number(r.bestEpisode);
  number(r.bestLevel);
  number(r.bestHealth);
  number(r.bestAccuracy);
  number(r.bestPlayMinutes);
  number(r.totalPlayMinutes);
  text(r.bestCheckWord);
  if (!parsed.fault &&
      r.bestCheckWord.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos) {
    wrongItem(r.bestCheckWord, "a check word");
  }
  number(r.bestCheatBonus);
  if (!parsed.fault) parsed.record = std::move(r);
  return parsed;
}

std::string RecordBytes(const GameState& s) {
  std::string out;
  AppendText(out, s.bestName);
  AppendNumber(out, s.bestScore);
  AppendNumber(out, s.bestBossEnergy);
  AppendNumber(out, s.bestEpisode);
  AppendNumber(out, s.bestLevel);
  AppendNumber(out, s.bestHealth);
  AppendNumber(out, s.bestAccuracy);
  AppendNumber(out, s.bestPlayMinutes);
  AppendNumber(out, s.totalPlayMinutes);
  AppendText(out, s.bestCheckWord);
  AppendNumber(out, s.bestCheatBonus);
  return out;
}

// The best game's items go together: never one copy's name with another copy's score.
void TakeBestGame(GameState& s, const StoredRecord& r) {
  s.bestName = r.bestName;
  s.bestScore = r.bestScore;
  s.bestBossEnergy = r.bestBossEnergy;
  s.bestEpisode = r.bestEpisode;
  s.bestLevel = r.bestLevel;
  s.bestHealth = r.bestHealth;
  s.bestAccuracy = r.bestAccuracy;
  s.bestPlayMinutes = r.bestPlayMinutes;
  s.bestCheckWord = r.bestCheckWord;
  s.bestCheatBonus = r.bestCheatBonus;
}

void TakeRecord(GameState& s, const StoredRecord& r) {
  TakeBestGame(s, r);
  s.totalPlayMinutes = r.totalPlayMinutes;
}

std::string Absolute(const std::string& path) {
  std::error_code ignored;
  return Utf8FromPath(std::filesystem::absolute(PathFromUtf8(path), ignored));
}

// The record held against other copies of the game for one read-again and write; the program
// stops when it cannot be had.
Task<std::unique_ptr<RecordLock>> HoldRecord(Game& game) {
  std::string error;
  std::unique_ptr<RecordLock> lock = RecordLock::Take(game.platform.dataFile(), error);
  if (!lock) {
    const int cause = errno;
    co_await game.platform.FatalError(WriteFault(cause), error);
  }
  // The page's hold across its tabs comes when the browser gives it.
  while (!lock->Held())
    co_await game.platform.WaitForHost();
  co_return lock;
}

// A damaged player's record moved aside; "" when that cannot be done, with `fault` and `detail`
// saying why.
std::string MoveAside(const std::string& path, std::string& fault, std::string& detail) {
  const std::optional<std::string> aside = MoveDamagedAside(path);
  if (aside) return *aside;
  const int cause = errno;
  fault = WriteFault(cause);
  detail = "the damaged record file " + Absolute(path) +
           " cannot be moved aside: " + std::strerror(cause);
  return {};
}

RecordCheck Refused(std::string fault, std::string detail) {
  return {std::nullopt, std::move(fault), std::move(detail), {}, false};
}

// Why the record file cannot be read at all.
RecordCheck Unreadable(const PlatformSettings& settings) {
  const std::string where = Absolute(settings.dataFile);
  const ReadFailure failure = WhyUnreadable(settings.dataFile);
  switch (failure.kind) {
    case ReadFailure::Kind::kMissing:
      return Refused("File not found",
                     "no record file " + where + " (" + settings.recordAdvice + ")");
    case ReadFailure::Kind::kFolder:
      return Refused("Path/File access error",
                     where + " is a folder, not a record file (" + settings.recordAdvice + ")");
    case ReadFailure::Kind::kOther:
      break;
  }
  return Refused("Permission denied",
                 "the record file " + where + " cannot be read: " + failure.reason);
}

// The player's record was found damaged: it is kept under a name that says so, the shipped record
// takes its place, and play goes on. The caller holds the record's lock.
RecordCheck PutShippedRecord(const PlatformSettings& settings, const ParsedRecord& found) {
  const std::string& path = settings.dataFile;
  std::optional<std::string> onDisk = ReadWholeFile(path);
  // Another copy put one in place meanwhile.
  if (onDisk && ParseRecord(*onDisk).record) return {std::move(onDisk), {}, {}, {}};
  const std::string& shippedPath = settings.installedRecord;
  std::optional<std::string> shipped =
      shippedPath.empty() ? std::nullopt : ReadWholeFile(shippedPath);
  const std::string damaged = "the record file " + Absolute(path) + " " + found.why;
  if (!shipped || !ParseRecord(*shipped).record) {
    return Refused(found.fault, damaged + ", and there is no shipped record to put in its place (" +
                                    settings.recordAdvice + ")");
  }
  std::string fault, detail, aside;
  if (onDisk && (aside = MoveAside(path, fault, detail)).empty()) return Refused(fault, detail);
  if (const int failed = ReplaceFileAtomically(path, *shipped); failed != 0) {
    return Refused(WriteFault(failed), "the shipped record " + shippedPath +
                                           " cannot be put in the place of the damaged " +
                                           Absolute(path));
  }
  const std::string copy = "a copy of the shipped record " + shippedPath + " takes its place";
  return {std::move(shipped),
          {},
          {},
          onDisk ? damaged + ": it is kept as " + aside + ", and " + copy
                 : "the record file " + Absolute(path) + " was gone: " + copy};
}

}  // namespace

RecordCheck CheckRecordFile(const PlatformSettings& settings, Mending mending) {
  std::optional<std::string> bytes = ReadWholeFile(settings.dataFile);
  if (!bytes) return Unreadable(settings);
  const ParsedRecord parsed = ParseRecord(*bytes);
  if (parsed.record) return {std::move(bytes), {}, {}, {}};
  if (settings.playersRecord) {
    if (mending == Mending::kLater) return {std::nullopt, {}, {}, {}, true};
    std::unique_ptr<RecordLock> lock;
    if (mending == Mending::kTakingTheLock) {
      std::string error;
      lock = RecordLock::Take(settings.dataFile, error);
      if (!lock) return Refused(WriteFault(errno), error);
    }
    return PutShippedRecord(settings, parsed);
  }
  // Anyone else's record file is theirs to mend: it is left as it is.
  return Refused(parsed.fault, "the record file " + Absolute(settings.dataFile) + " " + parsed.why +
                                   "; it is left as it is: mend it or move it away (" +
                                   settings.recordAdvice + ")");
}

Task<> ReadRecord(Game& game) {
  Platform& machine = game.platform;
  const PlatformSettings& settings = machine.settings();
  RecordCheck check = CheckRecordFile(settings, Mending::kLater);
  if (check.mend) {
    // Mended under the record's lock, which the page's browser gives in its own time.
    const std::unique_ptr<RecordLock> lock = co_await HoldRecord(game);
    check = CheckRecordFile(settings, Mending::kUnderTheLock);
  }
  if (!check.bytes) co_await machine.FatalError(check.fault, check.detail);
  if (!check.notice.empty()) machine.Tell(check.notice);
  TakeRecord(game.state, *ParseRecord(*check.bytes).record);
  game.recordBytes = std::move(check.bytes);
}

Task<> WriteRecord(Game& game) {
  // The autopilot's games are for show; the record it beats in memory stays the player's on disk.
  if (game.platform.KeepsRecordFile()) co_return;
  GameState& s = game.state;
  Platform& machine = game.platform;
  const std::string& path = machine.dataFile();
  std::unique_ptr<RecordLock> lock = co_await HoldRecord(game);
  std::string fault, detail, told;
  // Read again under the lock: the bytes this copy last saw there mean that no other copy has
  // written since, and the record goes out as it always did.
  const std::optional<std::string> onDisk = ReadWholeFile(path);
  if (game.recordBytes && onDisk && *onDisk != *game.recordBytes) {
    if (const ParsedRecord parsed = ParseRecord(*onDisk); parsed.record) {
      // Another copy wrote meanwhile: the better best game stays whole, by the game's own test
      // of a new record, and every minute played by either copy counts.
      const StoredRecord& theirs = *parsed.record;
      if (!(s.bestScore > theirs.bestScore)) TakeBestGame(s, theirs);
      s.totalPlayMinutes = theirs.totalPlayMinutes + s.playMinutes;
    } else if (!machine.settings().playersRecord) {
      fault = parsed.fault;
      detail = "another program left the record file " + Absolute(path) +
               " unreadable; it is left as it is, and this game's result is not kept";
    } else if (const std::string aside = MoveAside(path, fault, detail); !aside.empty()) {
      told = "another program left the record file " + Absolute(path) +
             " unreadable: it is kept as " + aside + ", and this game's record takes its place";
    }
  }
  const std::string out = RecordBytes(s);
  // Written beside and renamed over the old file: a failed write leaves the old record whole.
  if (fault.empty()) {
    if (const int error = ReplaceFileAtomically(path, out); error != 0) {
      fault = WriteFault(error);
      detail = "the record file " + Absolute(path) + " cannot be replaced; it is left as it was";
    }
  }
  lock.reset();
  if (!fault.empty()) co_await machine.FatalError(fault, detail);
  game.recordBytes = out;
  if (!told.empty()) machine.Tell(told);
}

void VerifyRecord(Game& game) {
  GameState& s = game.state;
  const std::string expectedCheckWord = CheckWordFor(s.bestScore).value_or("");
  if (s.bestCheckWord != expectedCheckWord) s.bestName = "Neurovelho";
  if (s.bestCheatBonus != 0) s.bestName = "jekutus";
}

std::optional<std::string> CheckWordFor(float score) {
  for (const ScoreBand& band : kScoreBands) {
    if (score >= band.lowest && score <= band.highest) return band.word;
  }
  return std::nullopt;
}

}  // namespace purnakka
