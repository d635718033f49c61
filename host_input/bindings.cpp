/*
 * Holds the fixed table of actions with their default keys and pad controls, and turns names from
 * settings into checked keys, controls and lists. Everything is indexed by the numeric value of
 * the action, so the table, the binding arrays and the claim lists share one order. SettleClaims
 * works on plain name lists and decides who owns each name; the two binding classes then store
 * lists through Bind without checking for conflicts. At play time a press or control is looked up
 * by walking the table in order.
 */
#include "host_input/bindings.h"

#include <algorithm>
#include <map>

#include "host_input/key_table.h"
#include "machine/cp437.h"

namespace purnakka {
namespace {

// The rows must stand in the order of GameAction, because InfoOf uses the enum value as the index.
// The key and pad columns are settings values that go through SplitNames, so an empty string means
// no default.
constexpr GameActionInfo kActions[] = {
    {GameAction::kAimLeft, "aim_left", "left", "left, kp4", "dpad_left, left_stick_left",
     "aim left", true},
    {GameAction::kAimRight, "aim_right", "right", "right, kp6", "dpad_right, left_stick_right",
     "aim right", true},
    {GameAction::kAimUp, "aim_up", "up", "up, kp8", "dpad_up, left_stick_up", "aim up", true},
    {GameAction::kAimDown, "aim_down", "down", "down, kp2", "dpad_down, left_stick_down",
     "aim down", true},
    {GameAction::kFire, "fire", "space", "space", "a, right_trigger",
     "fire; on the title screen: play; in an intro: go on", true},
    {GameAction::kRevolver, "revolver", "1", "1", "x",
     "the revolver; on the title screen: difficulty 1"},
    {GameAction::kUzi, "uzi", "2", "2", "y", "the Uzi; on the title screen: difficulty 2"},
    {GameAction::kShotgun, "shotgun", "3", "3", "left_shoulder",
     "the shotgun; on the title screen: difficulty 3"},
    {GameAction::kGrenades, "grenades", "4", "4", "right_shoulder", "the grenades"},
    {GameAction::kPause, "pause", "p", "p", "start", "pause, and go on"},
    {GameAction::kGiveUp, "give_up", "escape", "escape", "back",
     "give up; on the title screen: quit; in the opening: skip it"},
    {GameAction::kPassword, "password", "enter", "enter", "",
     "on the title screen: ask for a password"},
};
// Checks the number of rows only; swapped rows would still compile and give wrong actions.
static_assert(std::size(kActions) == kGameActionCount);

// Indexed by PadControl in both directions, so a new control needs its name at the same position
// as in the enum.
constexpr std::string_view kPadControlNames[] = {
    "a",
    "b",
    "x",
    "y",
    "back",
    "start",
    "left_stick",
    "right_stick",
    "left_shoulder",
    "right_shoulder",
    "dpad_up",
    "dpad_down",
    "dpad_left",
    "dpad_right",
    "left_stick_left",
    "left_stick_right",
    "left_stick_up",
    "left_stick_down",
    "right_stick_left",
    "right_stick_right",
    "right_stick_up",
    "right_stick_down",
    "left_trigger",
    "right_trigger",
};
static_assert(std::size(kPadControlNames) == kPadControlCount);

// The keys that backends name in words (F12 is the picture's, never the game's).
constexpr std::string_view kNamedKeys[] = {
    "space",  "enter", "escape", "backspace", "tab",      "left",   "right", "up",   "down",
    "kp0",    "kp1",   "kp2",    "kp3",       "kp4",      "kp5",    "kp6",   "kp7",  "kp8",
    "kp9",    "kp.",   "lctrl",  "rctrl",     "lshift",   "rshift", "lalt",  "ralt", "insert",
    "delete", "home",  "end",    "pageup",    "pagedown", "f1",     "f2",    "f3",   "f4",
    "f5",     "f6",    "f7",     "f8",        "f9",       "f10",    "f11",
};

std::string SmallLetter(std::string_view name) {
  std::string plain(name);
  // Only a single ASCII capital changes: "P" becomes "p", while "kp8" and multi-byte UTF-8
  // characters stay as they are.
  if (plain.size() == 1 && plain[0] >= 'A' && plain[0] <= 'Z') plain[0] += 'a' - 'A';
  return plain;
}

// The key a press comes from, by the name a binding gives it: Shift and a digit is the digit's
// key, a capital its letter's key.
std::string KeyOfPress(std::string_view press) {
  if (press == " ") return "space";
  if (press.starts_with("shift+")) return std::string(press.substr(6));
  return SmallLetter(press);
}

template <typename T>
bool Holds(const std::vector<T>& list, const T& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

std::span<const GameActionInfo> GameActions() {
  return kActions;
}

const GameActionInfo& InfoOf(GameAction action) {
  return kActions[static_cast<int>(action)];
}

std::optional<GameAction> GameActionNamed(std::string_view name) {
  for (const GameActionInfo& info : kActions) {
    if (info.name == name) return info.action;
  }
  return std::nullopt;
}

std::optional<std::string> KeyboardKeyNamed(std::string_view name) {
  if (name == " ") return "space";
  for (std::string_view named : kNamedKeys) {
    if (name == named) return std::string(named);
  }
  // One character the game's code page has, and that a key types.
  const std::optional<std::string> byte = Utf8ToCp437(name);
  // The cast matters: where char is signed, code page bytes from 128 up would be negative and fail
  // the test as if they were control characters. Bytes up to 32 and 127 are refused.
  if (!byte || byte->size() != 1 || static_cast<unsigned char>((*byte)[0]) <= 32 ||
      (*byte)[0] == '\x7f') {
    return std::nullopt;
  }
  // Gives back the UTF-8 name, not the code page byte, which serves only as a test.
  return SmallLetter(name);
}

std::optional<PadControl> PadControlNamed(std::string_view name) {
  for (int i = 0; i < kPadControlCount; ++i) {
    if (kPadControlNames[i] == name) return static_cast<PadControl>(i);
  }
  return std::nullopt;
}

std::string_view PadControlName(PadControl control) {
  return kPadControlNames[static_cast<int>(control)];
}

// Empty names between commas are kept, so "up,,down" gives three names with an empty one in the
// middle.
std::vector<std::string> SplitNames(std::string_view value) {
  std::vector<std::string> names;
  while (!value.empty()) {
    const std::size_t comma = value.find(',');
    std::string_view name = value.substr(0, comma);
    const std::size_t first = name.find_first_not_of(" \t");
    const std::size_t last = name.find_last_not_of(" \t");
    // A name of blanks alone has no first character to keep, and substr from npos would throw.
    names.emplace_back(first == std::string_view::npos ? std::string_view()
                                                       : name.substr(first, last - first + 1));
    if (comma == std::string_view::npos) break;
    value.remove_prefix(comma + 1);
    if (value.empty()) names.emplace_back();  // a comma at the end: an empty name follows
  }
  // A blank value such as "  " yields one empty name, which counts as no names at all.
  if (names.size() == 1 && names[0].empty()) names.clear();
  return names;
}

std::string JoinNames(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) {
    if (!joined.empty()) joined += ", ";
    joined += name;
  }
  return joined;
}

KeyBindings::KeyBindings() {
  for (const GameActionInfo& info : kActions)
    keys_[static_cast<int>(info.action)] = defaults_[static_cast<int>(info.action)] =
        SplitNames(info.keys);
}

std::vector<std::string> PadControlNames(const std::vector<PadControl>& controls) {
  std::vector<std::string> names;
  for (PadControl control : controls)
    names.emplace_back(PadControlName(control));
  return names;
}

// Works in three passes: names of unclaimed actions are reserved, claims are taken in order, then
// refused actions get their leftovers. Because claimed actions reserve nothing at first, two lines
// can swap keys: aim_left = right and aim_right = left both succeed.
std::vector<RefusedClaim> SettleClaims(ActionNames& names,
                                       const std::vector<BindingClaim>& claims) {
  std::array<bool, kGameActionCount> claimed{};
  for (const BindingClaim& claim : claims)
    claimed[static_cast<int>(claim.action)] = true;
  struct Owner {
    GameAction action;
    int line;  // 0: it has the name as it had before the file
  };
  std::map<std::string, Owner> owners;
  // The last pass needs the lists as they were, after accepted claims have already overwritten
  // entries in names.
  const ActionNames before = names;
  for (const GameActionInfo& info : GameActions()) {
    if (claimed[static_cast<int>(info.action)]) continue;
    for (const std::string& name : before[static_cast<int>(info.action)])
      owners.emplace(name, Owner{info.action, 0});
  }
  std::vector<RefusedClaim> refused;
  std::vector<GameAction> refusedActions;
  for (const BindingClaim& claim : claims) {
    const auto taken = std::find_if(claim.names.begin(), claim.names.end(), [&](const auto& name) {
      auto it = owners.find(name);
      return it != owners.end() && it->second.action != claim.action;
    });
    // One taken name refuses the whole claim. None of its other names are registered, so later
    // lines may still take them.
    if (taken != claim.names.end()) {
      const Owner& owner = owners.at(*taken);
      refused.push_back({claim.line, *taken, owner.action, owner.line});
      refusedActions.push_back(claim.action);
      continue;
    }
    for (const std::string& name : claim.names)
      owners.emplace(name, Owner{claim.action, claim.line});
    names[static_cast<int>(claim.action)] = claim.names;
  }
  // A refused claim's action keeps what it had, less what the other claims took.
  for (const GameAction action : refusedActions) {
    std::vector<std::string> kept;
    for (const std::string& name : before[static_cast<int>(action)]) {
      // emplace inserts only if the name is free, so this both tests and reserves it. With default
      // keys, if fire claims "p" it is refused, as pause owns that; if uzi then claims "space",
      // fire is left with no key.
      if (owners.emplace(name, Owner{action, 0}).second) kept.push_back(name);
    }
    names[static_cast<int>(action)] = kept;
  }
  return refused;
}

void KeyBindings::Bind(GameAction action, std::vector<std::string> keys) {
  keys_[static_cast<int>(action)] = std::move(keys);
}

const std::vector<std::string>& KeyBindings::KeysOf(GameAction action) const {
  return keys_[static_cast<int>(action)];
}

// With default bindings "P" is looked up as "p", found on pause, and passed on as "P". If "p" is
// moved to fire, the press counts as "space" instead.
std::optional<std::string> KeyBindings::DosKeyFor(std::string_view press) const {
  const std::string key = KeyOfPress(press);
  bool onlyByDefault = false;
  for (const GameActionInfo& info : kActions) {
    const bool byDefault = Holds(defaults_[static_cast<int>(info.action)], key);
    if (Holds(KeysOf(info.action), key)) {
      return DosKeyForPress(byDefault ? press : info.key);
    }
    // No early return here, since a later action may hold the key: "1" moved from revolver to uzi
    // is noted at revolver and then found at uzi.
    onlyByDefault = onlyByDefault || byDefault;
  }
  if (onlyByDefault) return std::nullopt;
  return DosKeyForPress(press);
}

PadBindings::PadBindings() {
  for (const GameActionInfo& info : kActions) {
    std::vector<PadControl> controls;
    // The result is dereferenced unchecked, so every pad name in kActions must also be in
    // kPadControlNames.
    for (const std::string& name : SplitNames(info.pad))
      controls.push_back(*PadControlNamed(name));
    controls_[static_cast<int>(info.action)] = std::move(controls);
  }
}

void PadBindings::Bind(GameAction action, std::vector<PadControl> controls) {
  controls_[static_cast<int>(action)] = std::move(controls);
}

const std::vector<PadControl>& PadBindings::ControlsOf(GameAction action) const {
  return controls_[static_cast<int>(action)];
}

// If a control is bound to two actions, the one earlier in kActions wins; an unbound control gives
// nothing.
std::optional<GameAction> PadBindings::ActionOf(PadControl control) const {
  for (const GameActionInfo& info : kActions) {
    if (Holds(ControlsOf(info.action), control)) return info.action;
  }
  return std::nullopt;
}

}  // namespace purnakka
