#include "files/text_files.h"

#include <array>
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

}  // namespace purnakka
