#pragma once

// The atlas pictures are kept as text and turned into colour values by the compiler.
//
// A family text holds pictures one after another. Each picture is a header line
//
//   villainSprite type 0 frame 0 @ 536 10x10
//
// (its name, the atlas offset where it must start, its width and height) followed by one text
// row per picture row, one character per cell: 0-9 and A-F for the colours 0..15, '.' for 16,
// transparent. Blank lines are ignored. The survey below checks every family at compile time;
// graphics_atlas.cpp asserts on it, so a row of the wrong width, a stray character or a picture
// that slid off its offset stops the build.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace purnakka::pixel_art {

inline constexpr std::uint8_t kTransparentCell = 16;

// Where a fault lies: the family (index into the list of texts) and the line within it,
// counted from 1. Line 0 means no fault.
struct ArtFault {
  int family = 0;
  int line = 0;
};

struct ArtSurvey {
  int values = 0;      // cells read, in atlas order
  int pictures = 0;    // header lines read
  int lastIndex = -1;  // atlas index of the last cell
  ArtFault header;     // a malformed header, or rows before the first header
  ArtFault width;      // a row not as wide as its picture
  ArtFault legend;     // a character that is neither a hex digit nor '.'
  ArtFault height;     // a picture with more or fewer rows than its header says
  ArtFault offset;     // a picture that does not start at the offset its header names
};

// One picture as its header describes it.
struct ArtHeader {
  std::string_view name;
  int offset = 0;
  int width = 0;
  int height = 0;
  bool valid = false;
};

constexpr int CellValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c == '.') return kTransparentCell;
  return -1;
}

constexpr bool IsHeader(std::string_view line) {
  return line.find('@') != std::string_view::npos;
}

constexpr std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ')
    s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ')
    s.remove_suffix(1);
  return s;
}

// Reads a whole number from the front of s and drops it; -1 when s does not start with a digit.
constexpr int TakeNumber(std::string_view& s) {
  if (s.empty() || s.front() < '0' || s.front() > '9') return -1;
  int n = 0;
  while (!s.empty() && s.front() >= '0' && s.front() <= '9') {
    n = n * 10 + (s.front() - '0');
    s.remove_prefix(1);
  }
  return n;
}

// "name @ offset WxH"
constexpr ArtHeader ParseHeader(std::string_view line) {
  ArtHeader h;
  const std::size_t at = line.find('@');
  h.name = Trim(line.substr(0, at));
  std::string_view rest = Trim(line.substr(at + 1));
  h.offset = TakeNumber(rest);
  rest = Trim(rest);
  h.width = TakeNumber(rest);
  if (rest.empty() || rest.front() != 'x') return h;
  rest.remove_prefix(1);
  h.height = TakeNumber(rest);
  h.valid = !h.name.empty() && h.offset >= 0 && h.width > 0 && h.height > 0 && rest.empty();
  return h;
}

// Walks the lines of every family in order and calls visit(header, row index, row text) for
// each picture row, after header(header) for each picture. Gives the survey of faults.
template <typename OnHeader, typename OnRow>
constexpr ArtSurvey Walk(std::span<const std::string_view> families, OnHeader onHeader,
                         OnRow onRow) {
  ArtSurvey s;
  auto note = [](ArtFault& fault, int family, int line) {
    if (fault.line == 0) fault = {family, line};
  };
  int index = 0;
  for (int f = 0; f < static_cast<int>(families.size()); ++f) {
    std::string_view text = families[static_cast<std::size_t>(f)];
    ArtHeader current;
    int rows = 0;
    int headerLine = 0;
    int lineNumber = 0;
    auto closePicture = [&] {
      if (current.valid && rows != current.height) note(s.height, f, headerLine);
    };
    while (!text.empty()) {
      const std::size_t end = text.find('\n');
      const std::string_view line = text.substr(0, end);
      text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
      ++lineNumber;
      if (Trim(line).empty()) continue;
      if (IsHeader(line)) {
        closePicture();
        current = ParseHeader(line);
        rows = 0;
        headerLine = lineNumber;
        if (!current.valid) {
          note(s.header, f, lineNumber);
          continue;
        }
        if (current.offset != index) note(s.offset, f, lineNumber);
        ++s.pictures;
        onHeader(current);
        continue;
      }
      if (!current.valid) {
        note(s.header, f, lineNumber);
        continue;
      }
      if (static_cast<int>(line.size()) != current.width) note(s.width, f, lineNumber);
      for (char c : line) {
        if (CellValue(c) < 0) note(s.legend, f, lineNumber);
      }
      if (rows < current.height)
        onRow(index, line.substr(0, static_cast<std::size_t>(current.width)));
      index += current.width;
      ++rows;
    }
    closePicture();
  }
  s.values = index;
  s.lastIndex = index - 1;
  return s;
}

constexpr ArtSurvey Survey(std::span<const std::string_view> families) {
  return Walk(
      families, [](const ArtHeader&) {}, [](int, std::string_view) {});
}

// The colour values of all families in atlas order. Cells beyond N are dropped (the survey
// reports the overflow).
template <std::size_t N>
consteval std::array<std::uint8_t, N> BuildValues(std::span<const std::string_view> families) {
  std::array<std::uint8_t, N> values{};
  for (auto& v : values)
    v = kTransparentCell;
  Walk(
      families, [](const ArtHeader&) {},
      [&](int index, std::string_view row) {
        for (std::size_t c = 0; c < row.size(); ++c) {
          const std::size_t at = static_cast<std::size_t>(index) + c;
          const int v = CellValue(row[c]);
          if (at < N && v >= 0) values[at] = static_cast<std::uint8_t>(v);
        }
      });
  return values;
}

// The headers of all families in atlas order.
template <std::size_t N>
consteval std::array<ArtHeader, N> BuildHeaders(std::span<const std::string_view> families) {
  std::array<ArtHeader, N> headers{};
  std::size_t count = 0;
  Walk(
      families,
      [&](const ArtHeader& h) {
        if (count < N) headers[count] = h;
        ++count;
      },
      [](int, std::string_view) {});
  return headers;
}

}  // namespace purnakka::pixel_art
