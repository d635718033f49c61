#include "files/text_files.h"

#include <fstream>
#include <sstream>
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
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

}  // namespace purnakka
