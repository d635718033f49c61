// Any bytes as the settings file (after a first byte that picks the window's values): read
// without a fault, and the window's values written back change nothing but those values. Each
// value goes either into its own line, after the '=' (a blank put before or after it at most),
// or onto a line of its own added at the end; every other byte stays where it was, writing both
// at once is writing one after the other, and the reader then takes the values written.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "options/settings_reader.h"
#include "options/settings_writer.h"

namespace {

using Settings = std::vector<std::pair<std::string, std::string>>;

bool LineBreak(char c) {
  return c == '\n' || c == '\r';
}

bool Blank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && Blank(s.front()))
    s.remove_prefix(1);
  while (!s.empty() && Blank(s.back()))
    s.remove_suffix(1);
  return s;
}

// The line "name = value" added at the end, after a line end where the text's last line had
// none (a carriage return alone is none to the reader: it gets its line feed).
bool Added(std::string_view text, std::string_view out, const std::string& name,
           const std::string& value) {
  if (out.size() <= text.size() || out.substr(0, text.size()) != text) return false;
  const std::string_view rest = out.substr(text.size());
  for (std::string_view end : {"\r\n", "\n"}) {
    const std::string line = name + " =" + (value.empty() ? "" : " ") + value + std::string(end);
    std::string_view completion;
    if (!text.empty() && text.back() == '\r') {
      completion = "\n";
    } else if (!text.empty() && text.back() != '\n') {
      completion = rest.substr(0, rest.size() > line.size() ? rest.size() - line.size() : 0);
      if (completion != "\n" && completion != "\r\n") continue;
    }
    if (rest == std::string(completion) + line) return true;
  }
  return false;
}

// The value put in place within the name's own line, after its '='.
bool PutInPlace(std::string_view text, std::string_view out, const std::string& name,
                const std::string& value) {
  std::size_t same = 0;  // the bytes both begin with
  while (same < text.size() && same < out.size() && text[same] == out[same])
    ++same;
  std::size_t tail = 0;  // and end with, after those
  while (tail < text.size() - same && tail < out.size() - same &&
         text[text.size() - 1 - tail] == out[out.size() - 1 - tail]) {
    ++tail;
  }
  const std::string_view gone = text.substr(same, text.size() - same - tail);
  const std::string_view come = out.substr(same, out.size() - same - tail);
  for (char c : std::string(gone) + std::string(come))
    if (LineBreak(c) || c == '#') return false;  // no line end, no comment touched
  std::size_t lineStart = same;
  while (lineStart > 0 && !LineBreak(text[lineStart - 1]))
    --lineStart;
  const std::string_view before = text.substr(lineStart, same - lineStart);
  const std::size_t equals = before.find('=');
  if (equals == std::string_view::npos || Trimmed(before.substr(0, equals)) != name) return false;
  // The new value covers what changed, give or take a blank on either side.
  const std::size_t changeEnd = out.size() - tail;
  const std::size_t first = lineStart + equals + 1;
  for (std::size_t at = same > value.size() ? same - value.size() : 0; at <= same + 1; ++at) {
    if (at < first || at + value.size() > out.size()) continue;
    if (out.compare(at, value.size(), value) != 0) continue;
    const std::size_t end = at + value.size();
    if (end < same || changeEnd > end + 1) continue;
    if (at == same + 1 && !Blank(out[same])) continue;
    if (changeEnd == end + 1 && !Blank(out[end])) continue;
    return true;
  }
  return false;
}

[[noreturn]] void Fault(const char* what) {
  std::fprintf(stderr, "settings_file_fuzz: %s\n", what);
  __builtin_trap();
}

constexpr const char* kSizes[] = {"1000x750", "1x1", "65535x65535", "640x400"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool full = data[0] & 1;
  const std::string windowSize = kSizes[(data[0] >> 1) % 4];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  purnakka::Options read;
  purnakka::ReadSettings(text, read);

  const Settings fullscreen = {{"fullscreen", purnakka::YesNo(full)}};
  const Settings window = {{"window_size", windowSize}};
  const std::string one = purnakka::WithSettings(text, fullscreen);
  const std::string both = purnakka::WithSettings(text, {fullscreen[0], window[0]});
  if (one != text && !Added(text, one, fullscreen[0].first, fullscreen[0].second) &&
      !PutInPlace(text, one, fullscreen[0].first, fullscreen[0].second)) {
    Fault("fullscreen written elsewhere than in its line or at the end");
  }
  const std::string two = purnakka::WithSettings(one, window);
  if (two != one && !Added(one, two, window[0].first, window[0].second) &&
      !PutInPlace(one, two, window[0].first, window[0].second)) {
    Fault("window_size written elsewhere than in its line or at the end");
  }
  if (both != two) Fault("both values at once are not one after the other");

  purnakka::Options back;
  purnakka::ReadSettings(both, back);
  const std::size_t x = windowSize.find('x');
  if (back.fullscreen != full || back.windowWidth != std::stoi(windowSize.substr(0, x)) ||
      back.windowHeight != std::stoi(windowSize.substr(x + 1))) {
    Fault("the values written are not the values read");
  }
  return 0;
}
