#include "frontend/record_file.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <string_view>

#include "files/damaged_file.h"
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

// Nothing when the file ends before its eleventh item begins.
std::optional<StoredRecord> ParseRecord(std::string_view bytes) {
  RecordItemReader in(bytes);
  StoredRecord r;
  bool complete = true;
  const auto text = [&](std::string& field) {
    std::optional<std::string> item = in.Text();
    if (item) field = std::move(*item);
    complete = complete && item;
  };
  const auto number = [&](float& field) {
    const std::optional<float> item = in.Number();
    if (item) field = *item;
    complete = complete && item;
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
  number(r.bestCheatBonus);
  if (!complete) return std::nullopt;
  return r;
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

constexpr const char* kPastEnd = "Input past end of file";

std::string Damaged(const std::string& where) {
  return "the record file " + where +
         " ends before its eleven items (empty, cut short or no record)";
}

// A damaged player's record moved aside; "" when that cannot be done, with `fault` and `detail`
// saying why.
std::string MoveAside(const std::string& path, std::string& fault, std::string& detail) {
  const std::optional<std::string> aside = MoveDamagedAside(path);
  if (aside) return *aside;
  const int cause = errno;
  fault = WriteFault(cause);
  detail = Damaged(Absolute(path)) + ", and it cannot be moved aside: " + std::strerror(cause);
  return {};
}

// The player's record was found damaged at start-up: it is kept under a name that says so, the
// installed record takes its place, and play goes on. Gives the bytes now in place.
Task<std::string> PutInstalledRecord(Game& game) {
  Platform& machine = game.platform;
  const std::string& path = machine.dataFile();
  std::unique_ptr<RecordLock> lock = co_await HoldRecord(game);
  std::optional<std::string> onDisk = ReadWholeFile(path);
  if (onDisk && ParseRecord(*onDisk)) co_return *onDisk;  // another copy put one in place meanwhile
  const std::string& installedPath = machine.settings().installedRecord;
  const std::optional<std::string> installed =
      installedPath.empty() ? std::nullopt : ReadWholeFile(installedPath);
  std::string fault, detail;
  std::string aside;
  if (!installed || !ParseRecord(*installed)) {
    fault = kPastEnd;
    detail = Damaged(Absolute(path)) + ", and there is no installed record to put in its place (" +
             machine.settings().recordAdvice + ")";
  } else if (onDisk && (aside = MoveAside(path, fault, detail)).empty()) {
    // said in fault and detail
  } else if (const int error = ReplaceFileAtomically(path, *installed); error != 0) {
    fault = WriteFault(error);
    detail = "the installed record cannot be put in the place of the damaged " + Absolute(path);
  }
  lock.reset();
  if (!fault.empty()) co_await machine.FatalError(fault, detail);
  machine.Tell(onDisk ? Damaged(Absolute(path)) + ": it is kept as " + aside +
                            ", and the installed record takes its place"
                      : "the record file " + Absolute(path) +
                            " was gone: the installed record takes its place");
  co_return *installed;
}

}  // namespace

Task<> ReadRecord(Game& game) {
  Platform& machine = game.platform;
  const PlatformSettings& settings = machine.settings();
  // A run played back to a frame of an earlier one takes the record as that run took it.
  std::optional<std::string> bytes =
      machine.ReplaysRecord() ? machine.ReplayedRecordRead() : ReadWholeFile(machine.dataFile());
  if (!bytes) {
    co_await machine.FatalError("File not found", "no record file " + Absolute(machine.dataFile()) +
                                                      " (" + settings.recordAdvice + ")");
  }
  std::optional<StoredRecord> record = ParseRecord(*bytes);
  if (!record && settings.playersRecord && !machine.ReplaysRecord()) {
    bytes = co_await PutInstalledRecord(game);
    record = ParseRecord(*bytes);
  }
  // Anyone else's record file is theirs to mend: it is left as it is.
  if (!record) {
    co_await machine.FatalError(kPastEnd, Damaged(Absolute(machine.dataFile())) +
                                              "; it is left as it is: mend it or move it away (" +
                                              settings.recordAdvice + ")");
  }
  TakeRecord(game.state, *record);
  game.recordBytes = machine.NoteRecordRead(std::move(bytes));
}

Task<> WriteRecord(Game& game) {
  // The autopilot's games are for show; the record it beats in memory stays the player's on disk.
  if (game.platform.KeepsRecordFile()) co_return;
  GameState& s = game.state;
  Platform& machine = game.platform;
  const std::string& path = machine.dataFile();
  // A run played back to a frame of an earlier one finds what that run found, and writes nothing.
  const bool replayed = machine.ReplaysRecord();
  std::unique_ptr<RecordLock> lock;
  if (!replayed) lock = co_await HoldRecord(game);
  std::string fault, detail, told;
  // Read again under the lock: the bytes this copy last saw there mean that no other copy has
  // written since, and the record goes out as it always did.
  const std::optional<std::string> onDisk =
      machine.NoteRecordRead(replayed ? machine.ReplayedRecordRead() : ReadWholeFile(path));
  if (game.recordBytes && onDisk && *onDisk != *game.recordBytes) {
    if (const std::optional<StoredRecord> theirs = ParseRecord(*onDisk)) {
      // Another copy wrote meanwhile: the better best game stays whole, by the game's own test
      // of a new record, and every minute played by either copy counts.
      if (!(s.bestScore > theirs->bestScore)) TakeBestGame(s, *theirs);
      s.totalPlayMinutes = theirs->totalPlayMinutes + s.playMinutes;
    } else if (!machine.settings().playersRecord) {
      fault = kPastEnd;
      detail = "another program left the record file " + Absolute(path) +
               " unreadable; it is left as it is, and this game's result is not kept";
    } else if (replayed) {
      // that run moved it aside
    } else if (const std::string aside = MoveAside(path, fault, detail); !aside.empty()) {
      told = "another program left the record file " + Absolute(path) +
             " unreadable: it is kept as " + aside + ", and this game's record takes its place";
    }
  }
  const std::string out = RecordBytes(s);
  // Written beside and renamed over the old file: a failed write leaves the old record whole.
  if (fault.empty() && !replayed) {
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
