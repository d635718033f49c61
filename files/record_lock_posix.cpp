// The record's lock on Linux and other POSIX systems: an advisory flock on a lock file beside
// the record. The lock file is left in place afterwards: removing it would let a copy that
// opened it just before lock a file nobody else sees.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "files/record_lock.h"

namespace purnakka {
namespace {

class FileLock final : public RecordLock {
 public:
  explicit FileLock(int fd) : fd_(fd) {}
  ~FileLock() override { ::close(fd_); }  // closing gives the lock back

 private:
  int fd_;
};

// The lock goes beside the file the record's path ends at: a symbolic link to the record and
// the record itself share one lock, as they share one file.
std::string LockFileFor(const std::string& recordPath) {
  std::error_code error;
  std::filesystem::path real = std::filesystem::weakly_canonical(recordPath, error);
  if (error) real = recordPath;
  return real.string() + ".lock";
}

}  // namespace

Result<std::unique_ptr<RecordLock>> RecordLock::Take(const std::string& recordPath) {
  const std::string lockPath = LockFileFor(recordPath);
  const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    const int cause = errno;
    return Failure{cause, "cannot make the lock file " + lockPath + ": " + std::strerror(cause)};
  }
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    const int cause = errno;
    ::close(fd);
    return Failure{cause, "cannot lock " + lockPath + ": " + std::strerror(cause)};
  }
  return std::make_unique<FileLock>(fd);
}

}  // namespace purnakka
