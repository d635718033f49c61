/*
 * Turns the text of a settings file into options, writes the default file, and changes single
 * values in an existing text while keeping its other lines. The table kRows serves all three jobs
 * with its names, default texts and store functions. Reading and rewriting both cut lines with
 * Lines and Split, so they agree on what a name, a value and a trailing comment are. Key and pad
 * lines are gathered first and resolved against each other once the whole text is read.
 */
#include "app/settings_text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <optional>

#include "app/value_parse.h"

namespace purnakka {
namespace {

std::string Quoted(std::string_view value) {
  return "\"" + std::string(value) + "\"";
}

// --- the settings other than the bindings

struct SettingRow {
  std::string_view name;
  std::string_view comment;  // the lines above it in the file the game writes
  std::string_view value;    // its default, as written
  // Stores the value; gives the reason it is refused, or an empty text.
  std::string (*store)(Options& options, const std::string& value);
};

std::optional<bool> ParseYesNo(const std::string& value) {
  if (value == "yes") return true;
  if (value == "no") return false;
  return std::nullopt;
}

// The order here is the order in the default file. A store must leave the options untouched when
// it refuses, since ReadSettings goes on with the same Options.
constexpr SettingRow kRows[] = {
    {"scale",
     "The window's size: scale times 320x240 (320x200 unstretched), 1 to 16, at most what "
     "the display holds.",
     "3",
     [](Options& o, const std::string& v) -> std::string {
       auto scale = ParseWhole<int>(v, 1, 16);
       if (!scale) return "scale takes a whole number from 1 to 16, not " + Quoted(v);
       o.scale = *scale;
       return {};
     }},
    {"window_size",
     "The window's size in pixels, WIDTHxHEIGHT, as you left it: the game writes it when you "
     "resize the window, and it wins over the scale. Empty for the scale's size.",
     "",
     [](Options& o, const std::string& v) -> std::string {
       if (v.empty()) {
         o.windowWidth = o.windowHeight = 0;
         return {};
       }
       // "960x720" splits at offset 3 into 960 and 720. Without an x both halves stay unset: npos
       // + 1 wraps to 0, so the second substr would otherwise take the whole text as the height.
       const std::size_t x = v.find('x');
       auto width =
           x == std::string::npos ? std::nullopt : ParseWhole<int>(v.substr(0, x), 1, 65535);
       auto height =
           x == std::string::npos ? std::nullopt : ParseWhole<int>(v.substr(x + 1), 1, 65535);
       if (!width || !height) {
         return "window_size takes WIDTHxHEIGHT in pixels (such as 960x720), not " + Quoted(v);
       }
       o.windowWidth = *width;
       o.windowHeight = *height;
       return {};
     }},
    {"fullscreen", "yes to start in full screen (Alt+Enter switches at any time).", "no",
     [](Options& o, const std::string& v) -> std::string {
       auto full = ParseYesNo(v);
       if (!full) return "fullscreen takes yes or no, not " + Quoted(v);
       o.fullscreen = *full;
       return {};
     }},
    {"aspect",
     "4:3 shows the 200 lines at the shape a CRT gave them; unstretched shows 320x200 as "
     "it is.",
     "4:3",
     [](Options& o, const std::string& v) -> std::string {
       if (v != "4:3" && v != "unstretched") {
         return "aspect takes 4:3 or unstretched, not " + Quoted(v);
       }
       o.noAspect = v == "unstretched";
       return {};
     }},
    {"language", "The language of the texts on screen: fi Finnish (the game's own) or en English.",
     "fi",
     [](Options& o, const std::string& v) -> std::string {
       auto language = LanguageNamed(v);
       if (!language) return "language takes fi or en, not " + Quoted(v);
       o.language = *language;
       return {};
     }},
    {"speed", "The game's speed in percent: 100 is the original pace (23.3 frames a second).",
     "100",
     [](Options& o, const std::string& v) -> std::string {
       auto speed = ParseNumber(v, 1, 10000);
       if (!speed) return "speed takes a percentage from 1 to 10000, not " + Quoted(v);
       o.speedPercent = *speed;
       return {};
     }},
};

constexpr std::string_view kHeader =
    "Purnakka's settings, read whenever the game opens its window. Each setting is a line "
    "\"name = value\"; a line that starts with # is a comment, and so is the rest of a line "
    "from a # after a space. The game wrote this file with every setting at its default: "
    "change what you like. When you switch to full screen and back (Alt+Enter) or resize the "
    "window, the game writes that here when it ends, and keeps your comments, your order and "
    "any line it does not know. A line it cannot use is told on standard error, with its "
    "number, and left as it is. The command line wins over this file for its run, and "
    "--no-config runs without it.";

constexpr std::string_view kKeysHeader =
    "The keys. The game reads keys, not actions: the key that fires in play also starts the "
    "game on the title screen and ends an intro, and the weapons' keys choose the difficulty "
    "there. Give each action its keys, separated by commas; a key serves one action only, and "
    "an action left empty has none. A key is named by what it types (a, 1, -, ...) or by its "
    "name: space, enter, escape, backspace, tab, left, right, up, down, insert, delete, home, "
    "end, pageup, pagedown, lctrl, rctrl, lshift, rshift, lalt, ralt, f1 to f11, and the "
    "keypad with NumLock off, kp0 to kp9 and kp. (F12 keeps the picture on view). Shift with a "
    "digit is that digit's key, as on the Finnish keyboard. Names and passwords are typed "
    "with every key, whatever is bound here.";

constexpr std::string_view kPadHeader =
    "The game controller's controls for the same actions: a, b, x, y, back, start, "
    "left_shoulder, right_shoulder, left_trigger, right_trigger, dpad_left, dpad_right, "
    "dpad_up, dpad_down, the sticks' directions left_stick_left, left_stick_right, "
    "left_stick_up, left_stick_down (and right_stick_... for the right stick), and the "
    "sticks pressed in, left_stick and right_stick. A control on an aiming action or on fire "
    "repeats while held. The pad's pause also asks for the password on the title screen and "
    "ends the line of a prompt, which the pad cannot type.";

// ReadSettings strips either prefix by kKeyPrefix's length, so the two must stay equally long.
constexpr std::string_view kKeyPrefix = "key.";
constexpr std::string_view kPadPrefix = "pad.";

const SettingRow* FindRow(std::string_view name) {
  for (const SettingRow& row : kRows) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

// --- lines

std::size_t SkipBlanks(std::string_view text, std::size_t from) {
  while (from < text.size() && (text[from] == ' ' || text[from] == '\t'))
    ++from;
  return from;
}

std::size_t BackOverBlanks(std::string_view text, std::size_t from, std::size_t to) {
  while (to > from && (text[to - 1] == ' ' || text[to - 1] == '\t'))
    --to;
  return to;
}

// Where the parts of a "name = value" line are, its line end left out.
struct SettingLine {
  bool setting = false;     // false: blank or a comment
  bool wellFormed = false;  // a name, "=", a value
  // Half-open offsets into the line given to Split; name() and value() must be handed that same
  // line. WithSettings needs the offsets to splice a new value in place.
  std::size_t nameBegin = 0, nameEnd = 0;
  std::size_t equals = 0;
  std::size_t valueBegin = 0, valueEnd = 0;
  std::string_view name(std::string_view line) const {
    return line.substr(nameBegin, nameEnd - nameBegin);
  }
  std::string value(std::string_view line) const {
    return std::string(line.substr(valueBegin, valueEnd - valueBegin));
  }
};

// For "scale = 3 # big" the name is 0 to 5, equals is 6, the comment starts at 10 and the value is
// 8 to 9. A line with text but no name or no "=" has setting true and wellFormed false.
SettingLine Split(std::string_view line) {
  SettingLine parts;
  const std::size_t first = SkipBlanks(line, 0);
  if (first == line.size() || line[first] == '#') return parts;
  parts.setting = true;
  // A comment after the value begins at a # that follows a blank.
  std::size_t end = line.size();
  for (std::size_t i = first + 1; i < line.size(); ++i) {
    if (line[i] == '#' && (line[i - 1] == ' ' || line[i - 1] == '\t')) {
      end = i;
      break;
    }
  }
  const std::size_t equals = line.find('=', first);
  // An "=" inside the trailing comment does not count: "scale # = 3" is not well formed.
  if (equals == std::string_view::npos || equals >= end) return parts;
  parts.nameBegin = first;
  parts.nameEnd = BackOverBlanks(line, first, equals);
  parts.equals = equals;
  parts.valueBegin = std::min(SkipBlanks(line, equals + 1), end);
  parts.valueEnd = BackOverBlanks(line, parts.valueBegin, end);
  parts.wellFormed = parts.nameEnd > parts.nameBegin;
  return parts;
}

// The text's lines, each without its line end (LF or CR LF).
struct Line {
  std::string_view text;
  std::string_view end;
};

// The views point into the text, which must outlive them. Joining each line and its end gives the
// input back byte for byte, so WithSettings can copy what it does not change. A final newline
// opens no extra empty line.
std::vector<Line> Lines(std::string_view text) {
  std::vector<Line> lines;
  while (!text.empty()) {
    const std::size_t newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    std::string_view end = newline == std::string_view::npos ? "" : "\n";
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
      end = newline == std::string_view::npos ? "\r" : "\r\n";
    }
    lines.push_back({line, end});
    // Must come before the removal: npos + 1 is 0, which would remove nothing and loop forever.
    if (newline == std::string_view::npos) break;
    text.remove_prefix(newline + 1);
  }
  return lines;
}

// --- the bindings

// One line that binds an action to names that are each a key (or a control) there is.
struct BindingLine {
  GameAction action;
  std::vector<std::string> names;
  // Counted from 1, so that Resolve can use 0 for a name no line gave.
  int line;
};

// The bindings' lines over the bindings `into` has: each name goes to one action only.
template <typename Bindings, typename ToNames, typename Bind>
void Resolve(const std::vector<BindingLine>& lines, Bindings& into, ToNames namesOf, Bind bind,
             std::vector<SettingsProblem>& problems) {
  // Names are handed out in three rounds: actions without a line keep theirs, the lines then claim
  // in file order, and refused actions get back what is still free. Actions with a line give up
  // their old names first, so two can swap: if one has a and the other b, lines that exchange them
  // both pass. Expects at most one line per action.
  std::array<bool, kGameActionCount> inFile{};
  for (const BindingLine& l : lines)
    inFile[static_cast<int>(l.action)] = true;
  struct Owner {
    GameAction action;
    int line;  // 0: it has the name as it had before the file
  };
  std::map<std::string, Owner> owners;
  std::array<std::vector<std::string>, kGameActionCount> before;
  for (const GameActionInfo& info : GameActions()) {
    before[static_cast<int>(info.action)] = namesOf(into, info.action);
    if (inFile[static_cast<int>(info.action)]) continue;
    for (const std::string& name : before[static_cast<int>(info.action)])
      owners.emplace(name, Owner{info.action, 0});
  }
  std::vector<GameAction> refused;
  for (const BindingLine& l : lines) {
    const std::string* taken = nullptr;
    const Owner* owner = nullptr;
    // The whole line is checked before any of its names is claimed, so a refused line reserves
    // nothing and a later line may still take its free names.
    for (const std::string& name : l.names) {
      auto it = owners.find(name);
      if (it != owners.end() && it->second.action != l.action) {
        taken = &name;
        owner = &it->second;
        break;
      }
    }
    if (taken) {
      const std::string other(InfoOf(owner->action).name);
      problems.push_back({l.line, Quoted(*taken) + " is bound to " + other + " already" +
                                      (owner->line ? " (line " + std::to_string(owner->line) + ")"
                                                   : ", which this file leaves as it is")});
      refused.push_back(l.action);
      continue;
    }
    for (const std::string& name : l.names)
      owners.emplace(name, Owner{l.action, l.line});
    bind(into, l.action, l.names);
  }
  // A refused line's action keeps what it had, less what the other lines took.
  for (GameAction action : refused) {
    std::vector<std::string> kept;
    for (const std::string& name : before[static_cast<int>(action)]) {
      // The emplace succeeds only for a name nobody holds. An action that had a and b, where an
      // accepted line took b, comes back with a alone.
      if (owners.emplace(name, Owner{action, 0}).second) kept.push_back(name);
    }
    bind(into, action, kept);
  }
}

std::vector<std::string> PadNames(const std::vector<PadControl>& controls) {
  std::vector<std::string> names;
  for (PadControl control : controls)
    names.emplace_back(PadControlName(control));
  return names;
}

// Writes the text as comment lines, "# " and its words, within 80 columns.
void Comment(std::string& out, std::string_view text) {
  constexpr std::size_t kWidth = 80;
  std::string line = "#";
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    if (word.empty()) continue;
    // Counts the blank before the word: a line of 74 characters takes a word of 5 (80 in all) but
    // wraps for one of 6. A word too long for any line still goes out, on a line of its own.
    if (line.size() > 1 && line.size() + 1 + word.size() > kWidth) {
      out += line + "\n";
      line = "#";
    }
    line += " ";
    line += word;
  }
  out += line + "\n";
}

}  // namespace

// Plain settings are stored as their lines are met; bindings wait for Resolve, because whether a
// name is free depends on lines further down. A refused line adds a problem and reading goes on.
std::vector<SettingsProblem> ReadSettings(std::string_view text, Options& into) {
  std::vector<SettingsProblem> problems;
  std::map<std::string, int> set;  // the names set, and where
  std::vector<BindingLine> keyLines, padLines;
  int number = 0;
  for (const Line& line : Lines(text)) {
    ++number;
    const SettingLine parts = Split(line.text);
    if (!parts.setting) continue;
    auto refuse = [&](std::string reason) { problems.push_back({number, std::move(reason)}); };
    if (!parts.wellFormed) {
      refuse("not a setting: a line is \"name = value\" or a comment");
      continue;
    }
    const std::string name(parts.name(line.text));
    const std::string value = parts.value(line.text);
    // Only accepted lines enter the map, so the first good one wins: after "scale = 0" is refused,
    // "scale = 2" is stored, and a "scale = 4" below it is refused with the second line's number.
    if (auto at = set.find(name); at != set.end()) {
      refuse(name + " is set already (line " + std::to_string(at->second) + ")");
      continue;
    }
    const bool keys = name.starts_with(kKeyPrefix);
    if (keys || name.starts_with(kPadPrefix)) {
      const std::optional<GameAction> action = GameActionNamed(name.substr(kKeyPrefix.size()));
      if (!action) {
        refuse("unknown setting " + Quoted(name) + ": no action is named " +
               Quoted(name.substr(kKeyPrefix.size())));
        continue;
      }
      BindingLine binding{*action, {}, number};
      std::string fault;
      for (const std::string& given : SplitNames(value)) {
        std::optional<std::string> plain;
        if (keys) {
          plain = KeyboardKeyNamed(given);
        } else if (auto control = PadControlNamed(given)) {
          plain = std::string(PadControlName(*control));
        }
        if (!plain) {
          fault = given.empty()
                      ? "an empty name between commas"
                      : (keys ? "no key is named " : "no control is named ") + Quoted(given);
          break;
        }
        // Caught here because Resolve objects only to names held by another action.
        if (std::find(binding.names.begin(), binding.names.end(), *plain) != binding.names.end()) {
          fault = Quoted(given) + " is named twice";
          break;
        }
        binding.names.push_back(*plain);
      }
      // One bad name drops the whole line. Resolve then sees the action as having no line, so it
      // keeps its names and other lines cannot take them.
      if (!fault.empty()) {
        refuse(fault);
        continue;
      }
      (keys ? keyLines : padLines).push_back(std::move(binding));
      // Noted before Resolve has judged the line, so a second line for the same action is refused
      // even if this one loses there. That keeps Resolve to one line per action.
      set.emplace(name, number);
      continue;
    }
    const SettingRow* row = FindRow(name);
    if (!row) {
      refuse("unknown setting " + Quoted(name));
      continue;
    }
    if (std::string refusal = row->store(into, value); !refusal.empty()) {
      refuse(std::move(refusal));
      continue;
    }
    set.emplace(name, number);
  }
  // Keys and pad controls are resolved apart, each with its own owners, so the key a and the pad's
  // a can serve different actions.
  Resolve(
      keyLines, into.keys, [](const KeyBindings& b, GameAction a) { return b.KeysOf(a); },
      [](KeyBindings& b, GameAction a, const std::vector<std::string>& names) { b.Bind(a, names); },
      problems);
  Resolve(
      padLines, into.pad,
      [](const PadBindings& b, GameAction a) { return PadNames(b.ControlsOf(a)); },
      [](PadBindings& b, GameAction a, const std::vector<std::string>& names) {
        // The names here all came from PadControlName, so the dereference rests on PadControlNamed
        // knowing each name that function gives.
        std::vector<PadControl> controls;
        for (const std::string& name : names)
          controls.push_back(*PadControlNamed(name));
        b.Bind(a, std::move(controls));
      },
      problems);
  // Resolve adds its problems after those of the loop, keys before pad; sorting puts them in the
  // order of the file.
  std::stable_sort(
      problems.begin(), problems.end(),
      [](const SettingsProblem& a, const SettingsProblem& b) { return a.line < b.line; });
  return problems;
}

std::string DefaultSettingsText() {
  std::string out;
  Comment(out, kHeader);
  for (const SettingRow& row : kRows) {
    out += "\n";
    Comment(out, row.comment);
    // An empty default gives "window_size =" with no trailing blank; WithSettings adds the blank
    // when it fills the value in.
    out += std::string(row.name) + " =" + (row.value.empty() ? "" : " ") + std::string(row.value) +
           "\n";
  }
  out += "\n";
  Comment(out, kKeysHeader);
  const KeyBindings keys;
  for (const GameActionInfo& info : GameActions()) {
    Comment(out, info.meaning);
    out += std::string(kKeyPrefix) + std::string(info.name) + " = " +
           JoinNames(keys.KeysOf(info.action)) + "\n";
  }
  out += "\n";
  Comment(out, kPadHeader);
  const PadBindings pad;
  for (const GameActionInfo& info : GameActions()) {
    const std::string controls = JoinNames(PadNames(pad.ControlsOf(info.action)));
    out += std::string(kPadPrefix) + std::string(info.name) + " =" + (controls.empty() ? "" : " ") +
           controls + "\n";
  }
  return out;
}

std::string WithSettings(std::string_view text,
                         const std::vector<std::pair<std::string, std::string>>& settings) {
  // What is left here after the loop had no line to replace and is appended. If a name is repeated
  // in the settings, its first value counts, both here and when appending.
  std::map<std::string, std::string> pending(settings.begin(), settings.end());
  std::string out;
  std::string_view lineEnd = "\n";
  bool firstLine = true;
  for (const Line& line : Lines(text)) {
    // Added lines follow the first line's ending, so a CR LF file stays one; empty text keeps the
    // plain line feed.
    if (firstLine && !line.end.empty()) lineEnd = line.end;
    firstLine = false;
    const SettingLine parts = Split(line.text);
    auto it = parts.wellFormed ? pending.find(std::string(parts.name(line.text))) : pending.end();
    // A bad line stays as the player wrote it; the reader takes the next good one, or the new
    // one at the end.
    if (it != pending.end()) {
      const SettingRow* row = FindRow(it->first);
      Options scratch;
      if (row && !row->store(scratch, parts.value(line.text)).empty()) it = pending.end();
    }
    if (it == pending.end()) {
      out += line.text;
      out += line.end;
      continue;
    }
    // The head keeps the indentation and the spacing around "=", the tail the blanks and comment
    // after the value: setting yes turns "fullscreen = no  # mine" into "fullscreen = yes  #
    // mine".
    std::string head(line.text.substr(0, parts.valueBegin));
    std::string_view tail = line.text.substr(parts.valueEnd);
    // "name =" with nothing after it gets its value after a blank.
    if (!it->second.empty() && parts.valueBegin == parts.equals + 1 &&
        parts.valueEnd == parts.valueBegin) {
      head += " ";
    }
    out += head + it->second;
    // An empty old value leaves the # right behind the new one; without this blank "960x720# mine"
    // would be read back as one value.
    if (!tail.empty() && tail.front() == '#' && !it->second.empty()) out += " ";
    out += tail;
    out += line.end;
    // Later lines of the same name are then copied unchanged, since the reader refuses them as
    // already set.
    pending.erase(it);
  }
  if (pending.empty()) return out;
  // A carriage return alone ends no line for the reader: a file that ends in one (cut short
  // after it) gets its line feed, and the added lines the pair.
  if (lineEnd == "\r") lineEnd = "\r\n";
  if (!out.empty() && out.back() == '\r') {
    out += '\n';
  } else if (!out.empty() && out.back() != '\n') {
    out += lineEnd;
  }
  // Added in the order asked, not the order of the names.
  for (const auto& [name, value] : settings) {
    if (!pending.count(name)) continue;
    out += name + " =" + (value.empty() ? "" : " ") + value + std::string(lineEnd);
    pending.erase(name);
  }
  return out;
}

// The store of window_size reads this form back, but refuses a side of 0; no size is written as an
// empty value instead.
std::string WindowSizeValue(int width, int height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

std::string YesNo(bool value) {
  return value ? "yes" : "no";
}

}  // namespace purnakka
