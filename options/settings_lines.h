#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace purnakka {

// The settings file's lines as text: "name = value", with a comment from a # at a line's start
// or after a blank, blank lines as a player likes.

// Where the parts of a "name = value" line are, its line end left out.
struct SettingLine {
  bool setting = false;     // false: blank or a comment
  bool wellFormed = false;  // a name, "=", a value
  std::size_t nameBegin = 0, nameEnd = 0;
  std::size_t equals = 0;
  std::size_t valueBegin = 0, valueEnd = 0;
  std::string_view name(std::string_view line) const {
    return line.substr(nameBegin, nameEnd - nameBegin);
  }
  std::string value(std::string_view line) const {
    return std::string(line.substr(valueBegin, valueEnd - valueBegin));
  }
};
SettingLine SplitSettingLine(std::string_view line);

// The text's lines, each without its line end (LF, CR LF or a lone CR at the very end).
struct TextLine {
  std::string_view text;
  std::string_view end;
};
std::vector<TextLine> TextLines(std::string_view text);

// The names of the bindings' lines: "key.fire", "pad.fire".
inline constexpr std::string_view kKeyPrefix = "key.";
inline constexpr std::string_view kPadPrefix = "pad.";

}  // namespace purnakka
