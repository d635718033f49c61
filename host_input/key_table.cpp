/*
 * Translates between key names and the one- or two-byte texts that the game reads, searching small
 * constant tables first and falling back on spelled-out codes. A press enters at DosKeyForPress,
 * which tries the space bar, shifted digits and keypad before handing the name to KeyFromName;
 * KeyName goes the other way.
 */
#include "host_input/key_table.h"

#include <array>
#include <charconv>

#include "machine/cp437.h"

namespace purnakka {
namespace {

struct NamedKey {
  std::string_view name;
  std::string_view key;
};

constexpr std::array<NamedKey, 9> kNamedKeys = {{
    {"space", kKeySpace},
    {"enter", kKeyEnter},
    {"escape", kKeyEscape},
    {"backspace", kKeyBackspace},
    {"tab", kKeyTab},
    {"left", kKeyLeft},
    {"right", kKeyRight},
    {"up", kKeyUp},
    {"down", kKeyDown},
}};

// Shift and a digit give what the Finnish layout gives there, whatever the player's layout.
constexpr std::array<NamedKey, 4> kShiftedDigits = {{
    {"shift+1", "!"},
    {"shift+2", "\""},
    {"shift+3", "#"},
    {"shift+4", kKeyShiftFour},
}};

// With NumLock off the keypad sends the extended keys it is labelled with, as the PC's did.
constexpr std::array<NamedKey, 10> kKeypad = {{
    {"kp7", {"\0G", 2}},
    {"kp8", kKeyUp},
    {"kp9", {"\0I", 2}},
    {"kp4", kKeyLeft},
    {"kp6", kKeyRight},
    {"kp1", {"\0O", 2}},
    {"kp2", kKeyDown},
    {"kp3", {"\0Q", 2}},
    {"kp0", {"\0R", 2}},
    {"kp.", {"\0S", 2}},
}};

template <std::size_t N>
std::optional<std::string> Lookup(const std::array<NamedKey, N>& table, std::string_view name) {
  for (const NamedKey& named : table) {
    if (name == named.name) return std::string(named.key);
  }
  return std::nullopt;
}

// The whole text must be a number from 1 to 255: "12x", "-5", "300" and an empty text all give
// nothing.
std::optional<int> ParseByte(std::string_view s) {
  int value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size() || value < 1 || value > 255) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::string KeyName(const std::string& key) {
  // Named keys go first, so that Enter becomes "enter" and not "code:13".
  for (const NamedKey& named : kNamedKeys) {
    if (key == named.key) return std::string(named.name);
  }
  if (key.size() == 1) {
    const auto byte = static_cast<unsigned char>(key[0]);
    if (byte > 32 && byte < 127) return key;
    // Space, control bytes and bytes from 127 up are spelled out: byte 207 gives "code:207".
    return "code:" + std::to_string(byte);
  }
  if (key.size() == 2 && key[0] == '\0') {
    return "ext:" + std::to_string(static_cast<unsigned char>(key[1]));
  }
  return {};
}

std::optional<std::string> KeyFromName(std::string_view name) {
  if (auto key = Lookup(kNamedKeys, name)) return key;
  if (name.starts_with("code:")) {
    auto byte = ParseByte(name.substr(5));
    if (!byte) return std::nullopt;
    return std::string(1, static_cast<char>(*byte));
  }
  if (name.starts_with("ext:")) {
    auto scan = ParseByte(name.substr(4));
    if (!scan) return std::nullopt;
    // The braces build the text from two characters; a C string would end at the leading zero.
    return std::string{'\0', static_cast<char>(*scan)};
  }
  auto cp437 = Utf8ToCp437(name);
  // The cast matters where char is signed: byte 207 would otherwise be negative and fail the test.
  if (cp437 && cp437->size() == 1 && static_cast<unsigned char>((*cp437)[0]) > 32) return cp437;
  return std::nullopt;
}

std::optional<std::string> DosKeyForPress(std::string_view press) {
  // KeyFromName knows the space bar only as "space" and refuses a lone blank, so it is caught
  // here.
  if (press == " ") return std::string(kKeySpace);
  if (auto key = Lookup(kShiftedDigits, press)) return key;
  if (auto key = Lookup(kKeypad, press)) return key;
  return KeyFromName(press);
}

}  // namespace purnakka
