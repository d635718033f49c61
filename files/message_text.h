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

// The words of `text` as lines of at most `width` characters (a longer word alone on a line),
// each ended by a newline; a newline of the text ends its line there. The first line follows
// `lead`, which is on it already, the others `prefix` (the help's indent, a comment's "# ").
std::string WrappedText(std::string_view text, std::size_t width, std::string_view lead = {},
                        std::string_view prefix = {});

}  // namespace purnakka
