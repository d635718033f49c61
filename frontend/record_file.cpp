#include "frontend/record_file.h"

#include <cerrno>
#include <memory>

#include "files/record_lock.h"
#include "files/text_files.h"
#include "frontend/record_keeping.h"
#include "game/game.h"

namespace purnakka {
namespace {

// The record as the file holds it, taken whole: never one copy's name with another's score.
void TakeRecord(GameState& s, const StoredRecord& r) {
  s.bestName = r.bestName;
  s.bestScore = r.bestScore;
  s.bestBossEnergy = r.bestBossEnergy;
  s.bestEpisode = r.bestEpisode;
  s.bestLevel = r.bestLevel;
  s.bestHealth = r.bestHealth;
  s.bestAccuracy = r.bestAccuracy;
  s.bestPlayMinutes = r.bestPlayMinutes;
  s.totalPlayMinutes = r.totalPlayMinutes;
  s.bestCheckWord = r.bestCheckWord;
  s.bestCheatBonus = r.bestCheatBonus;
}

// The record as this copy holds it.
StoredRecord RecordOf(const GameState& s) {
  return {s.bestName,         s.bestScore,     s.bestBossEnergy, s.bestEpisode,
          s.bestLevel,        s.bestHealth,    s.bestAccuracy,   s.bestPlayMinutes,
          s.totalPlayMinutes, s.bestCheckWord, s.bestCheatBonus};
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

}  // namespace

Task<> ReadRecord(Game& game) {
  Platform& machine = game.platform;
  const PlatformSettings& settings = machine.settings();
  // A run played back to a frame of an earlier one takes the record as that run took it.
  if (machine.ReplaysRecord()) {
    std::optional<std::string> bytes = machine.ReplayedRecordRead();
    const ParsedRecord parsed = bytes ? ParseRecord(*bytes) : ParsedRecord{};
    if (!parsed.record) co_await machine.FatalError(kPastEnd, "the replayed run read no record");
    TakeRecord(game.state, *parsed.record);
    game.recordBytes = machine.NoteRecordRead(std::move(bytes));
    co_return;
  }
  RecordCheck check = CheckRecordFile(settings, Mending::kLater);
  if (check.mend) {
    // Mended under the record's lock, which the page's browser gives in its own time.
    const std::unique_ptr<RecordLock> lock = co_await HoldRecord(game);
    check = CheckRecordFile(settings, Mending::kUnderTheLock);
  }
  if (!check.bytes) co_await machine.FatalError(check.fault, check.detail);
  if (!check.notice.empty()) machine.Tell(check.notice);
  TakeRecord(game.state, *ParseRecord(*check.bytes).record);
  game.recordBytes = machine.NoteRecordRead(std::move(check.bytes));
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
    if (const ParsedRecord parsed = ParseRecord(*onDisk); parsed.record) {
      // Another copy wrote meanwhile.
      TakeRecord(s, MergedRecord(RecordOf(s), *parsed.record, s.playMinutes));
    } else if (!machine.settings().playersRecord) {
      fault = parsed.fault;
      detail = "another program left the record file " + Absolute(path) +
               " unreadable; it is left as it is, and this game's result is not kept";
    } else if (replayed) {
      // that run moved it aside
    } else if (const std::string aside = MoveAside(path, fault, detail); !aside.empty()) {
      told = "another program left the record file " + Absolute(path) +
             " unreadable: it is kept as " + aside + ", and this game's record takes its place";
    }
  }
  const std::string out = RecordBytes(RecordOf(s));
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

}  // namespace purnakka
