// The record's lock on Windows: LockFileEx on a lock file beside the record, held until the
// handle closes. The lock file is left in place afterwards, as on Linux: removing it would let
// a copy that opened it just before lock a file nobody else sees.
#include <windows.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "files/record_lock.h"
#include "files/utf8_path.h"

namespace purnakka {
namespace {

class FileLock final : public RecordLock {
 public:
  explicit FileLock(HANDLE file) : file_(file) {}
  ~FileLock() override { ::CloseHandle(file_); }  // closing gives the lock back

 private:
  HANDLE file_;
};

// The reason in the words the game's messages know.
int ErrnoFor(DWORD error) {
  switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
      return EACCES;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
      return ENOENT;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    default:
      return EIO;
  }
}

std::string Reason(DWORD error) {
  return std::system_category().message(static_cast<int>(error));
}

}  // namespace

Result<std::unique_ptr<RecordLock>> RecordLock::Take(const std::string& recordPath) {
  std::error_code ignored;
  std::filesystem::path real = std::filesystem::weakly_canonical(PathFromUtf8(recordPath), ignored);
  if (real.empty()) real = PathFromUtf8(recordPath);
  real += L".lock";
  const std::string lockPath = Utf8FromPath(real);
  // Shared for reading and writing, so that every copy opens the one file and the lock decides.
  const HANDLE file =
      ::CreateFileW(real.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD cause = ::GetLastError();
    return Failure{ErrnoFor(cause), "cannot make the lock file " + lockPath + ": " + Reason(cause)};
  }
  OVERLAPPED whole{};
  if (!::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole)) {
    const DWORD cause = ::GetLastError();
    ::CloseHandle(file);
    return Failure{ErrnoFor(cause), "cannot lock " + lockPath + ": " + Reason(cause)};
  }
  return std::make_unique<FileLock>(file);
}

}  // namespace purnakka
