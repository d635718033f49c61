#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace purnakka {

// The program keeps paths as UTF-8 text (what Linux gives, and what the Windows side makes of its
// wide command line). A path made from a plain string would read it in the Windows code page
// there, so every path from text, and every text from a path, goes through these.
std::filesystem::path PathFromUtf8(std::string_view text);
std::string Utf8FromPath(const std::filesystem::path& path);

}  // namespace purnakka
