#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "machine/font.h"
#include "machine/pc_display.h"

namespace purnakka::testing {

// Reads text back off a page: each 8x8 cell is matched against the font, so a failing check
// shows the text that is really there. A blank cell reads as a space.
inline char CharacterAt(const Page& page, int row, int column) {
  std::array<std::uint8_t, 8> mask{};
  const int left = (column - 1) * 8, top = (row - 1) * 8;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      if (page[(top + y) * kScreenWidth + left + x] != 0) mask[y] |= 0x80 >> x;
    }
  }
  for (int code = 32; code < 256 + 32; ++code) {
    const auto byte = static_cast<std::uint8_t>(code & 255);
    if (VgaGlyph(byte) == mask) return static_cast<char>(byte);
  }
  return '?';
}

// The text of `length` cells from (row, column), with trailing blanks cut.
inline std::string TextAt(const Page& page, int row, int column, int length = 40) {
  std::string text;
  for (int c = column; c < column + length && c <= kTextColumns; ++c) {
    text += CharacterAt(page, row, c);
  }
  while (!text.empty() && text.back() == ' ')
    text.pop_back();
  return text;
}

// The colour of the letters in a cell, 0 when it is blank.
inline int ColourAt(const Page& page, int row, int column) {
  const int left = (column - 1) * 8, top = (row - 1) * 8;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      if (const int v = page[(top + y) * kScreenWidth + left + x]) return v;
    }
  }
  return 0;
}

// True when the text cells from (row, column) on hold exactly what the display writes there
// for this text in this colour.
inline bool ShowsText(const Page& page, int row, int column, std::string_view text, int colour) {
  PcDisplay expected;
  expected.SetColour(colour);
  expected.Locate(row, column);
  expected.Print(text);
  const Page& want = expected.page(0);
  const int top = (row - 1) * 8;
  const int left = (column - 1) * 8;
  for (int y = top; y < top + 8; ++y) {
    for (int x = left; x < left + 8 * static_cast<int>(text.size()); ++x) {
      if (page[y * kScreenWidth + x] != want[y * kScreenWidth + x]) return false;
    }
  }
  return true;
}

}  // namespace purnakka::testing
