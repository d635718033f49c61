#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace purnakka {

// The Unicode code point that code page 437 shows for a byte (0 for byte 0).
char32_t Cp437ToUnicode(std::uint8_t byte);

// The code-page-437 byte for a code point, if the code page has it. The currency sign that
// Shift+4 gives on the Finnish layout maps to byte 207, as the game's weapon keys expect, and the
// symbol for null (U+2400) to byte 0, which the code page shows as a blank.
std::optional<std::uint8_t> UnicodeToCp437(char32_t codePoint);

// How many bytes the UTF-8 character that starts with this byte has; 0 for a byte that starts
// none.
int Utf8CharacterLength(unsigned char lead);

// UTF-8 text to code-page-437 bytes; nothing when the text is not valid UTF-8 or holds a
// character that the code page lacks.
std::optional<std::string> Utf8ToCp437(std::string_view utf8);

// Code-page-437 bytes to UTF-8, for files that people read: every byte as the character that the
// code page shows for it, the control bytes below 32 too (byte 21 as the section sign, 20 as the
// pilcrow, 10 as the inverse circle), and byte 0 as the symbol for null. The text holds no
// control character, and Utf8ToCp437 reads it back to the same bytes.
std::string Cp437ToUtf8(std::string_view cp437);

}  // namespace purnakka
