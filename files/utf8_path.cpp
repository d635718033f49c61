/*
 * Both conversions go through std::u8string, whose type tells std::filesystem the bytes are UTF-8,
 * whatever the platform's narrow encoding.
 */
#include "files/utf8_path.h"

namespace purnakka {

std::filesystem::path PathFromUtf8(std::string_view text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string Utf8FromPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace purnakka
