/*
 * Cuts the settings file's text into lines and a line into its name and value. The results are
 * offsets and views into the caller's text, which must outlive them, and a SettingLine makes sense
 * only with the line it was cut from. As the writer puts a file together again from these pieces,
 * no byte may get lost between them.
 */
#include "options/settings_lines.h"

#include <algorithm>

namespace purnakka {
namespace {

std::size_t SkipBlanks(std::string_view text, std::size_t from) {
  while (from < text.size() && (text[from] == ' ' || text[from] == '\t'))
    ++from;
  return from;
}

std::size_t BackOverBlanks(std::string_view text, std::size_t from, std::size_t to) {
  while (to > from && (text[to - 1] == ' ' || text[to - 1] == '\t'))
    --to;
  return to;
}

}  // namespace

// For "scale = 3 # big" the name is 0 to 5, equals is 6, the comment begins at 10 and the value is
// 8 to 9.
SettingLine SplitSettingLine(std::string_view line) {
  SettingLine parts;
  const std::size_t first = SkipBlanks(line, 0);
  if (first == line.size() || line[first] == '#') return parts;
  parts.setting = true;
  // A comment after the value begins at a # that follows a blank.
  std::size_t end = line.size();
  for (std::size_t i = first + 1; i < line.size(); ++i) {
    if (line[i] == '#' && (line[i - 1] == ' ' || line[i - 1] == '\t')) {
      end = i;
      break;
    }
  }
  const std::size_t equals = line.find('=', first);
  // An "=" inside the comment does not count. The line is then a setting that is not well formed,
  // which the reader reports, unlike a blank line.
  if (equals == std::string_view::npos || equals >= end) return parts;
  parts.nameBegin = first;
  parts.nameEnd = BackOverBlanks(line, first, equals);
  parts.equals = equals;
  parts.valueBegin = std::min(SkipBlanks(line, equals + 1), end);
  parts.valueEnd = BackOverBlanks(line, parts.valueBegin, end);
  // Only an empty name spoils the line; an empty value is well formed, with valueBegin equal to
  // valueEnd.
  parts.wellFormed = parts.nameEnd > parts.nameBegin;
  return parts;
}

// "a\r\nb" gives "a" with "\r\n" and "b" with an empty end. Text that ends in a line feed gets no
// empty line after it.
std::vector<TextLine> TextLines(std::string_view text) {
  std::vector<TextLine> lines;
  while (!text.empty()) {
    const std::size_t newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    std::string_view end = newline == std::string_view::npos ? "" : "\n";
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
      end = newline == std::string_view::npos ? "\r" : "\r\n";
    }
    lines.push_back({line, end});
    if (newline == std::string_view::npos) break;
    text.remove_prefix(newline + 1);
  }
  return lines;
}

}  // namespace purnakka
