#include "host_input/bindings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host_input/key_table.h"

namespace purnakka {
namespace {

// With the game's own bindings every press gives exactly the key it always gave.
TEST(KeyBindingsTest, TheDefaultsGiveTheKeysTheGameAlwaysHad) {
  const KeyBindings keys;
  for (const char* press :
       {"left", "right",    "up",  "down",      " ",     "space",   "enter", "escape",
        "p",    "P",        "1",   "shift+1",   "2",     "shift+2", "3",     "shift+3",
        "4",    "shift+4",  "kp2", "kp4",       "kp6",   "kp8",     "kp7",   "0",
        "a",    "\xC3\xA4", "tab", "backspace", "lctrl", "f1",      "home"}) {
    EXPECT_EQ(keys.DosKeyFor(press), DosKeyForPress(press)) << press;
  }
}

struct BoundCase {
  const char* press;
  std::optional<std::string> key;  // nothing: the press gives the game no key
};

TEST(KeyBindingsTest, MovedKeysGiveTheirNewActionsKeyAndTakenOnesNothing) {
  KeyBindings keys;
  keys.Bind(GameAction::kFire, {"lctrl", "z"});  // space is fire's no more
  keys.Bind(GameAction::kPause, {"space"});      // ... but the pause's
  keys.Bind(GameAction::kRevolver, {"q"});       // 1 is nobody's
  keys.Bind(GameAction::kUzi, {"2", "1"});       // 1 moved from the revolver
  keys.Bind(GameAction::kAimUp, {"up"});         // the keypad's 8 taken off
  keys.Bind(GameAction::kGiveUp, {"escape", "kp7"});
  const BoundCase cases[] = {
      {"lctrl", " "},
      {"z", " "},
      {"Z", " "},  // a capital is its letter's key
      {" ", "p"},
      {"p", std::nullopt},
      {"q", "1"},
      {"1", "2"},
      {"shift+1", "2"},  // Shift and a digit is the digit's key
      {"2", "2"},
      {"shift+2", "\""},  // on its own action: what it always gave
      {"kp8", std::nullopt},
      {"up", std::string(kKeyUp)},
      {"kp7", "\x1b"},
      {"x", "x"},  // bound to nothing, ever: as always
      {"rctrl", std::nullopt},
  };
  for (const BoundCase& c : cases)
    EXPECT_EQ(keys.DosKeyFor(c.press), c.key) << c.press;
}

TEST(KeyBindingsTest, KeysAreNamedAsTheBackendsNameThem) {
  const std::pair<const char*, std::optional<std::string>> names[] = {
      {"left", "left"},
      {"kp.", "kp."},
      {"lctrl", "lctrl"},
      {"f11", "f11"},
      {" ", "space"},
      {"P", "p"},
      {"\xC3\xA4", "\xC3\xA4"},
      {"-", "-"},
      {"f12", std::nullopt},      // the picture's
      {"shift+1", std::nullopt},  // the digit's key
      {"ctrl", std::nullopt},     // which one?
      {"", std::nullopt},
      {"ab", std::nullopt},
      {"\xE2\x82\xAC", std::nullopt},  // a character code page 437 lacks
      {"\xE2\x8C\x82", std::nullopt},  // the code page's 127, which no key types
      {"\x7F", std::nullopt},          // nor does DEL
      {"\x1B", std::nullopt},          // nor a control character: a key by its name instead
  };
  for (const auto& [name, plain] : names)
    EXPECT_EQ(KeyboardKeyNamed(name), plain) << name;
}

TEST(KeyBindingsTest, EveryActionHasItsNamesAndTheDefaultsAreKnownNames) {
  for (const GameActionInfo& info : GameActions()) {
    EXPECT_EQ(GameActionNamed(info.name), info.action);
    EXPECT_TRUE(DosKeyForPress(info.key)) << info.name;
    for (const std::string& key : SplitNames(info.keys))
      EXPECT_EQ(KeyboardKeyNamed(key), key) << info.name;
    for (const std::string& control : SplitNames(info.pad))
      EXPECT_TRUE(PadControlNamed(control)) << info.name;
  }
  for (int i = 0; i < kPadControlCount; ++i) {
    const auto control = static_cast<PadControl>(i);
    EXPECT_EQ(PadControlNamed(PadControlName(control)), control);
  }
}

TEST(SplitNamesTest, CommasSeparateAndBlanksAroundGo) {
  EXPECT_EQ(SplitNames(""), std::vector<std::string>{});
  EXPECT_EQ(SplitNames("  "), std::vector<std::string>{});
  EXPECT_EQ(SplitNames("left"), std::vector<std::string>{"left"});
  EXPECT_EQ(SplitNames(" left ,kp4\t, a"), (std::vector<std::string>{"left", "kp4", "a"}));
  EXPECT_EQ(SplitNames("a,,b"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(SplitNames("a,"), (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(JoinNames({"left", "kp4"}), "left, kp4");
}

}  // namespace
}  // namespace purnakka
