/*
 * Keeps a typed line and its echo on the display in step, and separately cuts the one text item
 * out of a line.
 */
#include "machine/line_input.h"

namespace purnakka {

bool LineEditor::Key(const std::string& key) {
  if (key == "\r") return true;
  if (key == "\b") {
    // With nothing typed, Backspace must not reach the display, or it would blank what was printed
    // before the line.
    if (!typed_.empty()) {
      typed_.pop_back();
      display_.BackSpace();
    }
  } else if (key.size() == 1 && static_cast<unsigned char>(key[0]) >= 32 &&
             typed_.size() < kLongestLine) {
    typed_ += key;
    display_.Print(key);
  }
  return false;
}

void LineEditor::Whole(std::string line) {
  typed_ = std::move(line);
  display_.Print(typed_);
}

std::optional<std::string> ParseLineInputItem(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
    ++i;
  if (i < line.size() && line[i] == '"') {
    const std::size_t close = line.find('"', i + 1);
    // An unclosed quote takes the rest of the line, commas and trailing spaces included.
    if (close == std::string_view::npos) return std::string(line.substr(i + 1));
    std::size_t after = close + 1;
    // Only spaces may follow the closing quote: "a,b" gives a,b, while a tab after it gives
    // nothing.
    while (after < line.size() && line[after] == ' ')
      ++after;
    if (after != line.size()) return std::nullopt;
    return std::string(line.substr(i + 1, close - i - 1));
  }
  std::string_view rest = line.substr(i);
  if (rest.find(',') != std::string_view::npos) return std::nullopt;
  while (!rest.empty() && rest.back() == ' ')
    rest.remove_suffix(1);
  return std::string(rest);
}

}  // namespace purnakka
