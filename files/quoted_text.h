#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace purnakka {

// What a player wrote (a setting's value, an item of a record file, a word of the command line),
// quoted for a message: in double quotes, printable UTF-8 as it is, every other byte (a control
// character, a byte of no UTF-8 character) as \xNN and a quote or a backslash after a backslash,
// so that a message is never cut or garbled by what it quotes. A text longer than `longest`
// characters is cut there, with "..." and its whole length in bytes.
std::string QuotedText(std::string_view text, std::size_t longest = 40);

}  // namespace purnakka
