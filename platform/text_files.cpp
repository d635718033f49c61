#include "platform/text_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace purnakka {

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

int ReplaceFileAtomically(const std::string& path, std::string_view content) {
  // A fresh name beside the file, made exclusively: nothing already there (a link left by
  // someone else, say) is followed or overwritten.
  std::string temporary = path + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return errno;
  auto fail = [&](int error, bool closed = false) {
    if (!closed) ::close(fd);
    ::unlink(temporary.c_str());
    return error;
  };
  if (::fchmod(fd, 0644) != 0) return fail(errno);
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
  if (std::rename(temporary.c_str(), path.c_str()) != 0) return fail(errno, true);
  // The rename itself reaches the disk with the directory.
  const std::string directory = std::filesystem::path(path).parent_path().string();
  const int dir =
      ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return 0;
}

}  // namespace purnakka
