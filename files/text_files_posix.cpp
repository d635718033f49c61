#include "files/text_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

namespace purnakka {

namespace {

// The file a chain of symbolic links ends at (the path itself when it is no link), or nothing
// with errno set.
std::optional<std::string> FollowLinks(const std::string& path) {
  namespace fs = std::filesystem;
  fs::path at = path;
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(at, error))) return at.string();
    fs::path target = fs::read_symlink(at, error);
    if (error) {
      errno = error.value();
      return std::nullopt;
    }
    at = target.is_absolute() ? target : at.parent_path() / target;
  }
  errno = ELOOP;
  return std::nullopt;
}

// The replacement itself: 0, or an errno value as the system gives it.
int Replace(const std::string& path, std::string_view content) {
  // A link stays a link: the new file goes beside its target and is renamed over it.
  const std::optional<std::string> target = FollowLinks(path);
  if (!target) return errno;
  mode_t mode = 0644;
  if (struct stat old{}; ::stat(target->c_str(), &old) == 0 && !S_ISDIR(old.st_mode)) {
    // Renaming needs only the folder's permission; a file its owner made read-only stays as it
    // is, also for root, who may write anything.
    if ((old.st_mode & S_IWUSR) == 0) return EACCES;
    if (::access(target->c_str(), W_OK) != 0) return errno;
    mode = old.st_mode & 07777;
  }
  // A fresh name beside the file, made exclusively: nothing already there (a link left by
  // someone else, say) is followed or overwritten.
  std::string temporary = *target + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return errno;
  auto fail = [&](int error, bool closed = false) {
    if (!closed) ::close(fd);
    ::unlink(temporary.c_str());
    return error;
  };
  if (::fchmod(fd, mode) != 0) return fail(errno);
  std::size_t written = 0;
  while (written < content.size()) {
    const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    written += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) return fail(errno);
  if (::close(fd) != 0) return fail(errno, true);
  if (std::rename(temporary.c_str(), target->c_str()) != 0) return fail(errno, true);
  // The rename itself reaches the disk with the directory.
  const std::string directory = std::filesystem::path(*target).parent_path().string();
  const int dir =
      ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return 0;
}

}  // namespace

Result<> ReplaceFileAtomically(const std::string& path, std::string_view content) {
  const int error = Replace(path, content);
  if (error == 0) return {};
  // A full quota is a full disk to the player, and the one name every platform has.
  return SystemFailure(error == EDQUOT ? ENOSPC : error);
}

}  // namespace purnakka
