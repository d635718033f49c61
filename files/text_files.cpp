#include "files/text_files.h"

#include <array>
#include <cerrno>
#include <fstream>
#include <system_error>

#include "files/utf8_path.h"

namespace purnakka {

Result<std::string> ReadWholeFile(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path file = PathFromUtf8(path);
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  // A folder opens as an empty stream; it is no file to read.
  if (fs::is_directory(status)) return Failure{EISDIR, "it is a folder"};
  errno = 0;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    const int cause = errno;
    if (status.type() == fs::file_type::not_found) return Failure{ENOENT, "no such file"};
    if (cause) return SystemFailure(cause);
    return Failure{0, error ? error.message() : "it cannot be read"};
  }
  // Read in blocks: copying the stream buffer goes a byte at a time, and in the browser each of
  // those steps is a call out through JavaScript (a script of a whole game is 77 000 bytes).
  std::string content;
  std::array<char, 16384> block;
  do {
    in.read(block.data(), block.size());
    content.append(block.data(), static_cast<std::size_t>(in.gcount()));
  } while (in);
  return content;
}

}  // namespace purnakka
