#include "files/text_files.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "files/utf8_path.h"

namespace purnakka {

std::optional<std::string> ReadWholeFile(const std::string& path) {
  const std::filesystem::path file = PathFromUtf8(path);
  // A folder opens as an empty stream; it is no file to read.
  std::error_code ignored;
  if (std::filesystem::is_directory(file, ignored)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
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

ReadFailure WhyUnreadable(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path file = PathFromUtf8(path);
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  if (fs::is_directory(status)) return {ReadFailure::Kind::kFolder, "it is a folder"};
  if (status.type() == fs::file_type::not_found)
    return {ReadFailure::Kind::kMissing, "no such file"};
  errno = 0;
  std::ifstream in(file, std::ios::binary);
  const int cause = errno;
  return {ReadFailure::Kind::kOther, cause   ? std::strerror(cause)
                                     : error ? error.message()
                                             : "it cannot be read"};
}

}  // namespace purnakka
