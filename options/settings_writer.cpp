/*
 * Writes the settings file's text: the whole of it with the defaults, or an existing text with
 * some values changed. The default text is drawn from the option table and the game's list of
 * actions, so a setting added there appears without a change here. Changing a text goes by the
 * same line splitting and the same store functions as the reader, so that the line edited is the
 * one the reader would take. Nothing here touches the disk; the callers get strings.
 */
#include "options/settings_writer.h"

#include <map>

#include "files/message_text.h"
#include "host_input/bindings.h"
#include "options/option_table.h"
#include "options/settings_lines.h"

namespace purnakka {
namespace {

constexpr std::string_view kHeader =
    "Purnakka's settings, read whenever the game opens its window. Each setting is a line "
    "\"name = value\"; a line that starts with # is a comment, and so is the rest of a line "
    "from a # after a space. The game wrote this file with every setting at its default: "
    "change what you like. When you switch to full screen and back (Alt+Enter) or resize the "
    "window, the game writes that here when it ends, and keeps your comments, your order and "
    "any line it does not know. A line it cannot use is told on standard error, with its "
    "number, and left as it is. The command line wins over this file for its run, and "
    "--no-config runs without it.";

// Players copy their key names from this list, so it has to follow what KeyboardKeyNamed takes.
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

// Writes the text as comment lines, "# " and its words, within 80 columns.
void Comment(std::string& out, std::string_view text) {
  out += WrappedText(text, 80, "# ", "# ");
}

}  // namespace

std::string DefaultSettingsText() {
  std::string out;
  Comment(out, kHeader);
  for (const OptionRow& row : OptionRows()) {
    // A row without a key belongs to the command line alone.
    if (row.key.empty()) continue;
    out += "\n";
    Comment(out, row.comment);
    // The blank after "=" is left out with an empty default, so that the line does not end in one.
    out += std::string(row.key) + " =" + (row.fileDefault.empty() ? "" : " ") +
           std::string(row.fileDefault) + "\n";
  }
  out += "\n";
  Comment(out, kKeysHeader);
  // A newly made KeyBindings holds the game's own keys, which are the defaults to write; the pad
  // below works the same way.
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
    const std::string controls = JoinNames(PadControlNames(pad.ControlsOf(info.action)));
    out += std::string(kPadPrefix) + std::string(info.name) + " =" + (controls.empty() ? "" : " ") +
           controls + "\n";
  }
  return out;
}

// Goes through the text once, with pending holding the settings that have found no line yet; what
// is left at the end is appended. With scale set to 4, "scale = 2  # big" becomes "scale = 4  #
// big".
std::string WithSettings(std::string_view text,
                         const std::vector<std::pair<std::string, std::string>>& settings) {
  std::map<std::string, std::string> pending(settings.begin(), settings.end());
  std::string out;
  std::string_view lineEnd = "\n";
  bool firstLine = true;
  for (const TextLine& line : TextLines(text)) {
    // The first line's end is taken for the lines added below, so a file with CR LF keeps to it.
    // Text without any line end gets a plain line feed.
    if (firstLine && !line.end.empty()) lineEnd = line.end;
    firstLine = false;
    const SettingLine parts = SplitSettingLine(line.text);
    auto it = parts.wellFormed ? pending.find(std::string(parts.name(line.text))) : pending.end();
    // A bad line stays as the player wrote it; the reader takes the next good one, or the new
    // one at the end.
    if (it != pending.end()) {
      const OptionRow* row = FindSettingRow(it->first);
      // The old value is stored into a throwaway Options just to learn whether the reader would
      // refuse it. If so the line is copied as it is, and the setting stays pending for a later
      // line.
      Options scratch;
      const std::string value = parts.value(line.text);
      if (row && !row->store(scratch, GivenValue{it->first, value, true}).empty())
        it = pending.end();
    }
    if (it == pending.end()) {
      out += line.text;
      out += line.end;
      continue;
    }
    // Only the old value, between valueBegin and valueEnd, is dropped; the spacing before it and
    // the comment after it are in head and tail.
    std::string head(line.text.substr(0, parts.valueBegin));
    std::string_view tail = line.text.substr(parts.valueEnd);
    // "name =" with nothing after it gets its value after a blank.
    if (!it->second.empty() && parts.valueBegin == parts.equals + 1 &&
        parts.valueEnd == parts.valueBegin) {
      head += " ";
    }
    out += head + it->second;
    // A # counts as a comment only after a blank. When "scale = # big" gets 4, the tail starts
    // right at the #, and without this blank "4# big" would be read as the value.
    if (!tail.empty() && tail.front() == '#' && !it->second.empty()) out += " ";
    out += tail;
    out += line.end;
    // A later line of the same name is then copied unchanged, as the reader refuses it for being
    // set already.
    pending.erase(it);
  }
  if (pending.empty()) return out;
  // A carriage return alone ends no line for the reader: a file that ends in one (cut short
  // after it) gets its line feed, and the added lines the pair.
  if (lineEnd == "\r") lineEnd = "\r\n";
  if (!out.empty() && out.back() == '\r') {
    out += '\n';
  } else if (!out.empty() && out.back() != '\n') {
    // Without a line end the first added setting would run on from the last line of the file.
    out += lineEnd;
  }
  // Added in the order asked, not the order of the names.
  for (const auto& [name, value] : settings) {
    // Either its line was found above, or an earlier entry of the same name has just been added.
    if (!pending.count(name)) continue;
    out += name + " =" + (value.empty() ? "" : " ") + value + std::string(lineEnd);
    pending.erase(name);
  }
  return out;
}

std::string WindowSizeValue(int width, int height) {
  // 960 and 600 give "960x600".
  return std::to_string(width) + "x" + std::to_string(height);
}

std::string YesNo(bool value) {
  return value ? "yes" : "no";
}

}  // namespace purnakka
