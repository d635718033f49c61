/*
 * Turns the text of an input script into a list of events and plays that list into the game.
 * ParseInputScript goes line by line and gives back either the whole script or the first error,
 * not a part of a script. ScriptInput walks the one list with two separate cursors: Pump hands out
 * keys, lines and the quit by their frame, while TakeClock hands out the clock readings in order,
 * whatever their frame. Resume sets both cursors to a position taken earlier, which fits only the
 * same script.
 */
#include "host_input/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "machine/cp437.h"

namespace purnakka {
namespace {

// The result is a view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

std::optional<std::int64_t> ParseWhole(std::string_view s, std::int64_t low, std::int64_t high) {
  std::int64_t value = 0;
  // from_chars skips no blanks and takes no plus sign, and the end check refuses leftovers, so
  // "+5" and "12x" both give nothing; an overflow shows in ec.
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

std::optional<float> ParseFloat(std::string_view s) {
  std::string text(s);
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const float value = std::strtof(text.c_str(), &end);
  // Refuses trailing text as in "12s", and also "inf", "nan" and values too large for a float,
  // which strtof gives as infinity.
  if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string LineError(int lineNumber, std::string_view what) {
  return "input script line " + std::to_string(lineNumber) + ": " + std::string(what);
}

}  // namespace

ScriptParseResult ParseInputScript(std::string_view text) {
  InputScript script;
  bool sawHeader = false;
  std::int64_t lastFrame = 0;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNumber;
    // A line event's argument is cut from raw, not from the trimmed line, so a CRLF file would
    // otherwise put the carriage return into the typed line.
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    const std::string_view line = Trim(raw);
    if (line.empty() || line.front() == '#') continue;
    if (!sawHeader) {
      if (line != kInputScriptHeader) {
        return {std::nullopt,
                LineError(lineNumber, "expected the version line \"purnakka-input 1\"")};
      }
      sawHeader = true;
      continue;
    }
    if (line.starts_with("seed ")) {
      // Parsed as a signed 64-bit number so that 4294967295 fits and -1 is refused instead of
      // wrapping around. A later seed line replaces an earlier one.
      auto seed = ParseWhole(Trim(line.substr(5)), 0, std::int64_t{0xFFFFFFFF});
      if (!seed)
        return {std::nullopt,
                LineError(lineNumber, "the seed must be a whole number 0..4294967295")};
      script.seed = static_cast<std::uint32_t>(*seed);
      continue;
    }
    // "<frame> <kind> <argument>"; the argument of a line event is taken as it stands.
    const std::string_view body = raw.substr(raw.find_first_not_of(" \t"));
    // Fields end at a single space: "300 line  halkoa" gives frame 300, kind "line" and the
    // argument " halkoa", its own leading blank kept.
    const std::size_t frameEnd = body.find(' ');
    if (frameEnd == std::string_view::npos)
      return {std::nullopt, LineError(lineNumber, "not an event")};
    auto frame = ParseWhole(body.substr(0, frameEnd), 0, std::int64_t{1} << 40);
    if (!frame) return {std::nullopt, LineError(lineNumber, "the frame must be a whole number")};
    // Equal frames are fine and keep the file's order. A smaller one would be held up behind its
    // predecessor, since Pump stops at the first event not yet due.
    if (*frame < lastFrame)
      return {std::nullopt, LineError(lineNumber, "frames must not decrease")};
    lastFrame = *frame;
    const std::string_view afterFrame = body.substr(frameEnd + 1);
    const std::size_t kindEnd = afterFrame.find(' ');
    const std::string_view kind = afterFrame.substr(0, kindEnd);
    const std::string_view argument =
        kindEnd == std::string_view::npos ? std::string_view() : afterFrame.substr(kindEnd + 1);
    ScriptEvent event;
    event.frame = *frame;
    if (kind == "key") {
      auto key = KeyFromName(Trim(argument));
      if (!key)
        return {std::nullopt,
                LineError(lineNumber, "unknown key \"" + std::string(Trim(argument)) + "\"")};
      event.event = {InputEvent::Kind::kKey, *key, 0};
    } else if (kind == "line") {
      auto typed = Utf8ToCp437(argument);
      if (!typed)
        return {std::nullopt,
                LineError(lineNumber, "the line holds a character that code page 437 lacks")};
      event.event = {InputEvent::Kind::kLine, *typed, 0};
    } else if (kind == "clock") {
      auto value = ParseFloat(Trim(argument));
      if (!value)
        return {std::nullopt, LineError(lineNumber, "the clock reading must be a number")};
      event.event = {InputEvent::Kind::kClock, {}, *value};
    } else if (kind == "quit" && Trim(argument).empty()) {
      event.event = {InputEvent::Kind::kQuit, {}, 0};
    } else {
      // A quit with an argument ends up here too.
      return {std::nullopt, LineError(lineNumber, "unknown event \"" + std::string(kind) + "\"")};
    }
    script.events.push_back(std::move(event));
  }
  if (!sawHeader)
    return {std::nullopt, "input script: the version line \"purnakka-input 1\" is missing"};
  return {std::move(script), {}};
}

ScriptInput::ScriptInput(InputScript script) : script_(std::move(script)) {}

void ScriptInput::Pump(std::int64_t frame, bool waiting, std::vector<InputEvent>& events) {
  while (next_ < script_.events.size()) {
    const ScriptEvent& e = script_.events[next_];
    if (e.event.kind == InputEvent::Kind::kClock) {
      ++next_;  // clock readings are taken in order by TakeClock
      continue;
    }
    // In a wait the frame is not looked at: no frames are presented then, so an event for a later
    // frame would never come due.
    if (e.frame > frame && !waiting) break;
    events.push_back(e.event);
    ++next_;
    if (waiting) break;  // a wait takes one event at a time
  }
}

bool ScriptInput::TakeClock(float& value) {
  // Steps over the other kinds without touching next_, so Pump still delivers them. When no
  // reading is left, value stays as it was.
  while (nextClock_ < script_.events.size()) {
    const ScriptEvent& e = script_.events[nextClock_++];
    if (e.event.kind == InputEvent::Kind::kClock) {
      value = e.event.clock;
      return true;
    }
  }
  return false;
}

void ScriptInput::Resume(Position at) {
  // A position past the end becomes the end, which leaves the script played out.
  next_ = std::min(at.next, script_.events.size());
  nextClock_ = std::min(at.nextClock, script_.events.size());
}

bool ScriptInput::Exhausted() const {
  // Clock readings still to come do not count, as they bring no key or line.
  for (std::size_t i = next_; i < script_.events.size(); ++i) {
    if (script_.events[i].event.kind != InputEvent::Kind::kClock) return false;
  }
  return true;
}

}  // namespace purnakka
