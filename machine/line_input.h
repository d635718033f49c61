#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace purnakka {

// The one text item that a typed line gives: leading spaces and tabs skipped; a text that
// begins with a double quote runs to the next quote; any other runs to the end of the line,
// trailing spaces removed. Nothing when more follows the item (an unquoted comma, or characters
// after the closing quote): the caller says "Redo from start" and asks again.
std::optional<std::string> ParseLineInputItem(std::string_view line);

}  // namespace purnakka
