/*
 * Reads the settings text in two steps. The first goes through the lines, stores plain settings
 * into the Options at once and gathers the key and pad lines as claims. The second settles the
 * claims against the bindings the Options came with, keys and pad apart, and binds the outcome; it
 * has to wait for the last line, since whether a key is free depends on the other lines too.
 */
#include "options/settings_reader.h"

#include <algorithm>
#include <map>
#include <optional>

#include "files/message_text.h"
#include "options/option_table.h"
#include "options/settings_lines.h"

namespace purnakka {
namespace {

// What the player wrote, safely and briefly: a value may hold any bytes, and be megabytes long.
std::string Quoted(std::string_view value) {
  return QuotedText(value);
}

// A binding's line refused for a name another action has.
SettingsProblem Taken(const RefusedClaim& refused) {
  const std::string owner(InfoOf(refused.owner).name);
  // An ownerLine of 0 means that no line of the file gave the owner this name.
  return {refused.line, Quoted(refused.name) + " is bound to " + owner + " already" +
                            (refused.ownerLine ? " (line " + std::to_string(refused.ownerLine) + ")"
                                               : ", which this file leaves as it is")};
}

}  // namespace

std::vector<SettingsProblem> ReadSettings(std::string_view text, Options& into) {
  std::vector<SettingsProblem> problems;
  // A name enters only when its line is taken, so a refused value does not block a good line
  // further down.
  std::map<std::string, int> set;  // the names set, and where
  std::vector<BindingClaim> keyClaims, padClaims;
  int number = 0;
  for (const TextLine& line : TextLines(text)) {
    ++number;
    const SettingLine parts = SplitSettingLine(line.text);
    if (!parts.setting) continue;
    auto refuse = [&](std::string reason) { problems.push_back({number, std::move(reason)}); };
    if (!parts.wellFormed) {
      refuse("not a setting: a line is \"name = value\" or a comment");
      continue;
    }
    const std::string name(parts.name(line.text));
    const std::string value = parts.value(line.text);
    if (auto at = set.find(name); at != set.end()) {
      refuse(name + " is set already (line " + std::to_string(at->second) + ")");
      continue;
    }
    const bool keys = name.starts_with(kKeyPrefix);
    if (keys || name.starts_with(kPadPrefix)) {
      // One length serves both prefixes, as "key." and "pad." are four characters each.
      const std::optional<GameAction> action = GameActionNamed(name.substr(kKeyPrefix.size()));
      if (!action) {
        refuse("unknown setting " + Quoted(name) + ": no action is named " +
               Quoted(name.substr(kKeyPrefix.size())));
        continue;
      }
      BindingClaim binding{*action, {}, number};
      std::string fault;
      for (const std::string& given : SplitNames(value)) {
        // The name is brought to its plain form first, so that two spellings of one key are caught
        // as a repeat here and meet as the same name when the claims are settled.
        std::optional<std::string> plain;
        if (keys) {
          plain = KeyboardKeyNamed(given);
        } else if (auto control = PadControlNamed(given)) {
          plain = std::string(PadControlName(*control));
        }
        // One bad name refuses the whole line: the good names before it are dropped with the
        // binding.
        if (!plain) {
          fault = given.empty()
                      ? "an empty name between commas"
                      : (keys ? "no key is named " : "no control is named ") + Quoted(given);
          break;
        }
        if (std::find(binding.names.begin(), binding.names.end(), *plain) != binding.names.end()) {
          fault = Quoted(given) + " is named twice";
          break;
        }
        binding.names.push_back(*plain);
      }
      if (!fault.empty()) {
        refuse(fault);
        continue;
      }
      (keys ? keyClaims : padClaims).push_back(std::move(binding));
      // Counts as set before the claims are settled: a later line of this name is refused even if
      // this one then loses its key to another action.
      set.emplace(name, number);
      continue;
    }
    const OptionRow* row = FindSettingRow(name);
    if (!row) {
      refuse("unknown setting " + Quoted(name));
      continue;
    }
    if (std::string refusal = row->store(into, GivenValue{name, value, true}); !refusal.empty()) {
      refuse(std::move(refusal));
      continue;
    }
    set.emplace(name, number);
  }
  // Both tables start from the bindings held so far, indexed by the action's number, so actions
  // without a line take part with the keys they have.
  ActionNames keys, controls;
  for (const GameActionInfo& info : GameActions()) {
    keys[static_cast<int>(info.action)] = into.keys.KeysOf(info.action);
    controls[static_cast<int>(info.action)] = PadControlNames(into.pad.ControlsOf(info.action));
  }
  for (const RefusedClaim& refused : SettleClaims(keys, keyClaims))
    problems.push_back(Taken(refused));
  for (const RefusedClaim& refused : SettleClaims(controls, padClaims))
    problems.push_back(Taken(refused));
  // Binds every action anew, with or without a line. The dereference below relies on
  // PadControlNamed knowing each name here: they come from PadControlNames or from claims put
  // through PadControlName.
  for (const GameActionInfo& info : GameActions()) {
    into.keys.Bind(info.action, keys[static_cast<int>(info.action)]);
    std::vector<PadControl> bound;
    for (const std::string& name : controls[static_cast<int>(info.action)])
      bound.push_back(*PadControlNamed(name));
    into.pad.Bind(info.action, std::move(bound));
  }
  // The refused claims were added after all the problems of the first step; sorting puts them back
  // in line order, and being stable it keeps several problems of one line in the order found.
  std::stable_sort(
      problems.begin(), problems.end(),
      [](const SettingsProblem& a, const SettingsProblem& b) { return a.line < b.line; });
  return problems;
}

}  // namespace purnakka
