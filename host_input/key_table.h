#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace purnakka {

// The keys as the game reads them from the DOS keyboard buffer: one character, or character 0
// and the key's scan code for an extended key.
inline constexpr std::string_view kKeySpace = " ";
inline constexpr std::string_view kKeyEnter = "\r";
inline constexpr std::string_view kKeyEscape = "\x1b";
inline constexpr std::string_view kKeyBackspace = "\b";
inline constexpr std::string_view kKeyTab = "\t";
inline constexpr std::string_view kKeyLeft{"\0K", 2};
inline constexpr std::string_view kKeyRight{"\0M", 2};
inline constexpr std::string_view kKeyUp{"\0H", 2};
inline constexpr std::string_view kKeyDown{"\0P", 2};
// Shift+4 on the Finnish layout: the currency sign, byte 207 of code page 850.
inline constexpr std::string_view kKeyShiftFour = "\xCF";

// The name of a key in input scripts and in what a backend reports (the inverse of
// KeyFromName); empty for no key.
std::string KeyName(const std::string& key);
// The key for a name: space enter escape backspace tab left right up down, one printable
// character as UTF-8 that code page 437 has, code:N for the byte N, ext:N for scan code N.
std::optional<std::string> KeyFromName(std::string_view name);

// A key as a keyboard or a pad reports it, whatever the backend: the names above (a lone " "
// is the space bar), plus "shift+1" to "shift+4", "f12", and the keypad with NumLock off as
// "kp0" to "kp9" and "kp.".
inline constexpr std::string_view kPressPicture = "f12";
inline constexpr std::string_view kPressEnter = "enter";
// The player went away (a hidden tab, a lost focus): the game pauses as P does, but only in play
// and not already in the pause, so that it never types a P or ends a pause.
inline constexpr std::string_view kPressAway = "away";

// What the game reads for a press; nothing for a press that gives the game no key (F12, an
// unknown name, a character that code page 437 lacks).
std::optional<std::string> DosKeyForPress(std::string_view press);

}  // namespace purnakka
