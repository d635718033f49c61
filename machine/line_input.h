#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "machine/pc_display.h"

namespace purnakka {

// The line being typed at the line input, on the display: each key echoed at the cursor in the
// colour in force, Backspace taking the last character back, Enter ending the line. Control
// keys and keys past the longest line are not taken.
class LineEditor {
 public:
  static constexpr std::size_t kLongestLine = 255;

  explicit LineEditor(PcDisplay& display) : display_(display) {}
  // One key of the keyboard; true when it ends the line.
  bool Key(const std::string& key);
  // A whole line typed at once (a script's, the page's field), echoed as it stands.
  void Whole(std::string line);
  // What has been typed so far.
  const std::string& typed() const { return typed_; }

 private:
  PcDisplay& display_;
  std::string typed_;
};

// The one text item that a typed line gives: leading spaces and tabs skipped; a text that
// begins with a double quote runs to the next quote; any other runs to the end of the line,
// trailing spaces removed. Nothing when more follows the item (an unquoted comma, or characters
// after the closing quote): the caller says "Redo from start" and asks again.
std::optional<std::string> ParseLineInputItem(std::string_view line);

}  // namespace purnakka
