#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace purnakka {

// The game's actions that a player may put on other keys or pad controls. The game reads keys,
// not actions, so each action is one key it reads, and a key serves every screen: the key that
// fires in play also starts the game on the title screen and ends an intro.
enum class GameAction {
  kAimLeft,
  kAimRight,
  kAimUp,
  kAimDown,
  kFire,
  kRevolver,
  kUzi,
  kShotgun,
  kGrenades,
  kPause,
  kGiveUp,
  kPassword,
};
inline constexpr int kGameActionCount = 12;

// The controls of a game controller that can be bound: its buttons (kA to kDpadRight, as a
// backend reports them), each stick's four directions, and the two triggers.
enum class PadControl {
  kA,
  kB,
  kX,
  kY,
  kBack,
  kStart,
  kLeftStickButton,
  kRightStickButton,
  kLeftShoulder,
  kRightShoulder,
  kDpadUp,
  kDpadDown,
  kDpadLeft,
  kDpadRight,
  kLeftStickLeft,
  kLeftStickRight,
  kLeftStickUp,
  kLeftStickDown,
  kRightStickLeft,
  kRightStickRight,
  kRightStickUp,
  kRightStickDown,
  kLeftTrigger,
  kRightTrigger,
};
inline constexpr int kPadControlCount = 24;

struct GameActionInfo {
  GameAction action;
  std::string_view name;     // as the settings file names it: "aim_left"
  std::string_view key;      // the key the game reads for it, by its press name: "left"
  std::string_view keys;     // the keyboard's keys by default, as a settings value
  std::string_view pad;      // the controller's controls by default, as a settings value
  std::string_view meaning;  // what it does, on every screen that reads its key
  bool repeats = false;      // a pad control held on it repeats like a held key
};

// Every action, in the order of GameAction.
std::span<const GameActionInfo> GameActions();
const GameActionInfo& InfoOf(GameAction action);
std::optional<GameAction> GameActionNamed(std::string_view name);

// A keyboard key as a binding names it, made plain: the names the backends report for keys
// ("left", "enter", "kp8", "lctrl", "f1", ...), or one printable character as UTF-8 that code
// page 437 has, a letter in small case; "space" for the space bar. Nothing for another name
// (F12 and Shift with a digit included: they are no keys of their own here).
std::optional<std::string> KeyboardKeyNamed(std::string_view name);

std::optional<PadControl> PadControlNamed(std::string_view name);
std::string_view PadControlName(PadControl control);
std::vector<std::string> PadControlNames(const std::vector<PadControl>& controls);

// A settings value: names separated by commas, spaces around them left out; empty for none.
std::vector<std::string> SplitNames(std::string_view value);
std::string JoinNames(const std::vector<std::string>& names);

// Each action's names (keys, or pad controls), one list an action.
using ActionNames = std::array<std::vector<std::string>, kGameActionCount>;

// Names a line of the settings file gives an action, for SettleClaims.
struct BindingClaim {
  GameAction action;
  std::vector<std::string> names;
  int line;
};

// A claim refused: one of its names is another action's already, by an earlier line or as the
// owner had it before (ownerLine 0: the file leaves the owner as it was).
struct RefusedClaim {
  int line;
  std::string name;
  GameAction owner;
  int ownerLine;
};

// The claims of the file's lines, in order, over the actions' names as they are: each name goes
// to one action only. An action no claim names keeps its names; a claim that gives a name another
// action has already is refused, and its action keeps what it had that no other claim took.
std::vector<RefusedClaim> SettleClaims(ActionNames& names, const std::vector<BindingClaim>& claims);

// Which keyboard keys give which action; by default the keys the game has always had.
class KeyBindings {
 public:
  KeyBindings();
  // The action's keys from now on (plain names, each bound to no other action).
  void Bind(GameAction action, std::vector<std::string> keys);
  const std::vector<std::string>& KeysOf(GameAction action) const;
  // What the game reads for a keyboard's press outside the prompts (see DosKeyForPress): a key
  // on the action it always had gives the key it always gave ("P" stays "P", Shift and 1 stays
  // "!"); a key moved to another action gives that action's key; a key the bindings took off its
  // action gives nothing; any other key is what it always was.
  std::optional<std::string> DosKeyFor(std::string_view press) const;

 private:
  std::array<std::vector<std::string>, kGameActionCount> keys_;
  std::array<std::vector<std::string>, kGameActionCount> defaults_;
};

// Which controller controls give which action; by default the d-pad and the left stick aim, A
// and the right trigger fire, X, Y and the shoulders choose the weapons, Start pauses (and asks
// for the password on the title screen), Back gives up.
class PadBindings {
 public:
  PadBindings();
  void Bind(GameAction action, std::vector<PadControl> controls);
  const std::vector<PadControl>& ControlsOf(GameAction action) const;
  std::optional<GameAction> ActionOf(PadControl control) const;

 private:
  std::array<std::vector<PadControl>, kGameActionCount> controls_;
};

}  // namespace purnakka
