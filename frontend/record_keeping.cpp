/*
 * Checks the record file, mends the player's own when it is damaged, and words the faults for what
 * goes wrong. CheckRecordFile reads and parses the bytes and gives back the record, a refusal or a
 * call for later mending; only a player's file that was read but does not parse goes on to
 * PutShippedRecord. That step needs the record's lock, since it reads the file again, moves it
 * aside and writes the shipped record in its place. MergedRecord works on values alone and touches
 * no file.
 */
#include "frontend/record_keeping.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#include "files/damaged_file.h"
#include "files/record_lock.h"
#include "files/text_files.h"
#include "files/utf8_path.h"
#include "platform/platform.h"

namespace purnakka {

// An error that is not in the table, 0 included, comes out as "Device I/O error".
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

std::string Absolute(const std::string& path) {
  // This overload reports a failure through the code instead of throwing, so wording a message
  // cannot itself raise a filesystem error.
  std::error_code ignored;
  return Utf8FromPath(std::filesystem::absolute(PathFromUtf8(path), ignored));
}

std::string MoveAside(const std::string& path, std::string& fault, std::string& detail) {
  const std::optional<std::string> aside = MoveDamagedAside(path);
  if (aside) return *aside;
  // Copied at once, because building the strings below may change errno before strerror needs it.
  const int cause = errno;
  fault = WriteFault(cause);
  detail = "the damaged record file " + Absolute(path) +
           " cannot be moved aside: " + std::strerror(cause);
  return {};
}

namespace {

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
  // Read again, because the bytes the caller parsed may date from before the lock was taken.
  std::optional<std::string> onDisk = ReadWholeFile(path);
  // Another copy put one in place meanwhile.
  if (onDisk && ParseRecord(*onDisk).record) return {std::move(onDisk), {}, {}, {}};
  const std::string& shippedPath = settings.installedRecord;
  std::optional<std::string> shipped =
      shippedPath.empty() ? std::nullopt : ReadWholeFile(shippedPath);
  const std::string damaged = "the record file " + Absolute(path) + " " + found.why;
  // The shipped record is parsed before the damaged file is moved, so without a good one the file
  // on disk stays where it is.
  if (!shipped || !ParseRecord(*shipped).record) {
    return Refused(found.fault, damaged + ", and there is no shipped record to put in its place (" +
                                    settings.recordAdvice + ")");
  }
  std::string fault, detail, aside;
  // An empty name is MoveAside's sign of failure. If the file has vanished since the first read
  // there is nothing to move, and `aside` stays empty.
  if (onDisk && (aside = MoveAside(path, fault, detail)).empty()) return Refused(fault, detail);
  // 0 is success; any other value is an error number for WriteFault. A damaged file moved aside
  // above keeps its new name even when this fails.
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
  // A file that cannot be read is refused even when it is the player's: only bytes that do not
  // parse are mended.
  if (!bytes) return Unreadable(settings);
  const ParsedRecord parsed = ParseRecord(*bytes);
  if (parsed.record) return {std::move(bytes), {}, {}, {}};
  if (settings.playersRecord) {
    if (mending == Mending::kLater) return {std::nullopt, {}, {}, {}, true};
    // Declared outside the inner block so that a lock taken here is held until PutShippedRecord
    // returns; under the caller's lock it stays null.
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

// A tie keeps theirs. Our own total is left out: with ours at 100, theirs at 130 and a game of 5
// minutes, the merged total is 135 whichever best game wins.
StoredRecord MergedRecord(const StoredRecord& ours, const StoredRecord& theirs, float playMinutes) {
  StoredRecord merged = ours.bestScore > theirs.bestScore ? ours : theirs;
  merged.totalPlayMinutes = theirs.totalPlayMinutes + playMinutes;
  return merged;
}

}  // namespace purnakka
