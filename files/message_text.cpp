/*
 * Makes text fit for messages. QuotedText walks its input one character at a time, letting
 * PrintableCharacter decide between copying it and escaping a single byte; WrappedText collects
 * words into a line and flushes it when the next would not fit.
 */
#include "files/message_text.h"

#include <cstdint>
#include <cstdio>

namespace purnakka {
namespace {

// The length of the UTF-8 character of a printable code point at the text's start; 0 when the
// bytes there are no such character (a control character, a stray or overlong byte, a
// surrogate).
std::size_t PrintableCharacter(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(0);
  if (lead < 0x80) return lead >= 0x20 && lead != 0x7f ? 1 : 0;
  std::size_t length = 0;
  std::uint32_t code = 0, least = 0;
  // 0xc0 and 0xc1 could only begin overlong forms, so two-byte leads start at 0xc2.
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2, code = lead & 0x1fu, least = 0x80;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3, code = lead & 0x0fu, least = 0x800;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4, code = lead & 0x07u, least = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xc0) != 0x80) return 0;
    // Each following byte adds six bits: c3 a4 gives 3, then 3 * 64 + 36 = 228, U+00E4.
    code = code << 6 | (byte(i) & 0x3fu);
  }
  const bool control = code >= 0x80 && code < 0xa0;
  const bool surrogate = code >= 0xd800 && code <= 0xdfff;
  // The least value catches overlong forms that the lead byte allows: e0 80 80 decodes to 0, below
  // 0x800.
  if (code < least || code > 0x10ffff || control || surrogate) return 0;
  return length;
}

}  // namespace

std::string QuotedText(std::string_view text, std::size_t longest) {
  std::string out = "\"";
  std::size_t shown = 0;
  std::size_t at = 0;
  while (at < text.size() && shown < longest) {
    const std::size_t length = PrintableCharacter(text.substr(at));
    if (length == 0) {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<std::uint8_t>(text[at]));
      out += escape;
      ++at;
    } else {
      if (text[at] == '"' || text[at] == '\\') out += '\\';
      out.append(text.substr(at, length));
      at += length;
    }
    ++shown;
  }
  out += '"';
  if (at < text.size()) {
    // The dots go inside the closing quote, the byte count after it.
    out.insert(out.size() - 1, "...");
    out += " (" + std::to_string(text.size()) + " bytes)";
  }
  return out;
}

std::string WrappedText(std::string_view text, std::size_t width, std::string_view lead,
                        std::string_view prefix) {
  std::string out;
  std::string line(lead);
  bool words = false;  // on the line after its lead or prefix
  const auto end = [&] {
    out += line;
    out += '\n';
    line = std::string(prefix);
    words = false;
  };
  while (true) {
    const std::size_t stop = text.find_first_of(" \n");
    const std::string_view word = text.substr(0, stop);
    if (!word.empty()) {
      // The 1 is the joining space. A line without words yet is not flushed here, so a word wider
      // than the limit goes on it whole.
      if (words && line.size() + 1 + word.size() > width) end();
      if (words) line += ' ';
      line += word;
      words = true;
    }
    if (stop == std::string_view::npos) break;
    if (text[stop] == '\n') end();
    text.remove_prefix(stop + 1);
  }
  // Runs even for empty text, which yields the lead and a newline.
  end();
  return out;
}

}  // namespace purnakka
