/*
 * Tests the settings file from the text up. ReadSettings turns text into Options and a list of
 * problems, and WithSettings changes values inside a text; both are driven by tables of cases and
 * touch no disk. The later tests go through LoadSettings and RememberSettings with real files in a
 * scratch directory. One rule runs through all of it: good lines take effect, while a bad line is
 * reported with its number and stays in the file as the player wrote it.
 */
#include "options/settings_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "files/utf8_path.h"
#include "support/program_run.h"

namespace purnakka {
namespace {

using testing::ReadFileText;
using testing::ScratchDirectory;
using testing::WriteFileText;
using Names = std::vector<std::string>;

// Gives the controls as the names a player would write, in binding order, so that cases can
// compare them with plain lists.
Names PadNames(const Options& o, GameAction action) {
  Names names;
  for (PadControl control : o.pad.ControlsOf(action))
    names.emplace_back(PadControlName(control));
  return names;
}

// Line numbers start at 1, and blank and comment lines count.
struct Refusal {
  int line;
  const char* says;  // a part of the reason
};

// The cases check both what was taken and what was refused. Leaving out the refusals means that
// the text must give no problem at all, and those listed must come in the order they are reported.
struct ReadCase {
  const char* name;
  std::string text;
  std::function<bool(const Options&)> holds;
  std::vector<Refusal> refused = {};
};

// Untouched Options, used as the measure for bindings that a file should have left alone.
const Options kDefaults;

// Compares bindings only, so cases check the other settings themselves. The order of an action's
// keys counts, as the lists are compared element by element.
bool SameBindings(const Options& a, const Options& b) {
  for (const GameActionInfo& info : GameActions()) {
    if (a.keys.KeysOf(info.action) != b.keys.KeysOf(info.action)) return false;
    if (a.pad.ControlsOf(info.action) != b.pad.ControlsOf(info.action)) return false;
  }
  return true;
}

// The first good line for a setting wins, and a refused line changes nothing. A key or control
// belongs to one action at a time, which is judged over the whole file and not line by line. The
// case with odd bytes gives the string's length, 33, because the NUL would otherwise end the
// literal: 11 bytes for the first line, 14 for the second and 8 for "scale = ". The value after it
// is 10 << 20 nines, the 10485760 bytes named in the message.
const ReadCase kReadCases[] = {
    {"Empty", "", [](const Options& o) { return o.scale == 3 && SameBindings(o, kDefaults); }},
    {"TheGamesOwnFile", DefaultSettingsText(),
     [](const Options& o) {
       // The file the game writes must read back as the built-in defaults, or a player's first run
       // and second run would differ.
       return o.scale == 3 && o.windowWidth == 0 && !o.fullscreen && !o.noAspect &&
              o.language == Language::kFinnish && o.speedPercent == 100 &&
              SameBindings(o, kDefaults);
     }},
    {"EverySetting",
     "scale = 5\nwindow_size = 1000x750\nfullscreen = yes\naspect = unstretched\n"
     "language = en\nspeed = 150\n",
     [](const Options& o) {
       // The value "unstretched" sets noAspect, so the flag is true when the picture is not
       // corrected to 4:3.
       return o.scale == 5 && o.windowWidth == 1000 && o.windowHeight == 750 && o.fullscreen &&
              o.noAspect && o.language == Language::kEnglish && o.speedPercent == 150;
     }},
    {"CommentsBlanksAndLineEnds",
     "  # a comment\n\n\tscale=4 # four\r\nfullscreen = yes#no",
     // A # in a value is no comment: it follows no blank.
     [](const Options& o) { return o.scale == 4 && !o.fullscreen; },
     {{4, "fullscreen takes yes or no, not \"yes#no\""}}},
    {"BadValues",
     "scale = 0\nfullscreen = maybe\nwindow_size = 10x\naspect = 16:9\nspeed = 0\n",
     [](const Options& o) { return o.scale == 3 && !o.fullscreen && o.windowWidth == 0; },
     {{1, "scale takes a whole number from 1 to 16, not \"0\""},
      {2, "fullscreen takes yes or no"},
      {3, "window_size takes WIDTHxHEIGHT"},
      {4, "aspect takes 4:3 or unstretched"},
      {5, "speed takes a percentage"}}},
    {"UnknownAndMalformedLines",
     "scael = 4\nscale\n= 4\nkey.jump = a\npad.fire\n",
     [](const Options& o) { return o.scale == 3; },
     {{1, "unknown setting \"scael\""},
      {2, "not a setting"},
      {3, "not a setting"},
      {4, "no action is named \"jump\""},
      {5, "not a setting"}}},
    {"SetTwice",
     "scale = 4\nscale = 5\nkey.fire = a\nkey.fire = b\n",
     [](const Options& o) {
       return o.scale == 4 && o.keys.KeysOf(GameAction::kFire) == Names{"a"};
     },
     {{2, "scale is set already (line 1)"}, {4, "key.fire is set already (line 3)"}}},
    {"Keys", "key.fire = lctrl, space\nkey.password =\nkey.pause = P\n",
     [](const Options& o) {
       // An empty value is valid and leaves the action without keys. Key names ignore case: P is
       // stored as p.
       return o.keys.KeysOf(GameAction::kFire) == Names{"lctrl", "space"} &&
              o.keys.KeysOf(GameAction::kPassword).empty() &&
              o.keys.KeysOf(GameAction::kPause) == Names{"p"};
     }},
    {"BadKeyNames",
     "key.fire = lctrl, bogus\nkey.uzi = 2,, 3\nkey.pause = p, P\n",
     [](const Options& o) { return SameBindings(o, kDefaults); },
     {{1, "no key is named \"bogus\""},
      {2, "an empty name between commas"},
      {3, "\"P\" is named twice"}}},
    // The actions the file leaves out keep their keys.
    {"AKeyOfAnActionLeftOut",
     "key.fire = p\n",
     [](const Options& o) {
       // The file does not mention pause, so pause keeps p and the line for fire is refused. Fire
       // then falls back on its default, space.
       return o.keys.KeysOf(GameAction::kFire) == Names{"space"} &&
              o.keys.KeysOf(GameAction::kPause) == Names{"p"};
     },
     {{1, "\"p\" is bound to pause already, which this file leaves as it is"}}},
    {"KeysSwapped", "key.fire = p\nkey.pause = space\n",
     [](const Options& o) {
       // Fire takes p while pause still holds it by default. This works only because conflicts are
       // judged once all lines are known; going line by line would refuse the first.
       return o.keys.KeysOf(GameAction::kFire) == Names{"p"} &&
              o.keys.KeysOf(GameAction::kPause) == Names{"space"};
     }},
    // A refused line's action keeps what of its own no other line took.
    {"AKeyBoundTwice",
     "key.pause = space\nkey.fire = space, lctrl\n",
     [](const Options& o) {
       return o.keys.KeysOf(GameAction::kPause) == Names{"space"} &&
              o.keys.KeysOf(GameAction::kFire).empty();
     },
     {{2, "\"space\" is bound to pause already (line 1)"}}},
    {"PadControls", "pad.fire = b, left_trigger\npad.uzi = a, right_stick_up\n",
     [](const Options& o) {
       // Several controls for one action are kept in the order written.
       return PadNames(o, GameAction::kFire) == Names{"b", "left_trigger"} &&
              PadNames(o, GameAction::kUzi) == Names{"a", "right_stick_up"};
     }},
    {"APadControlBoundTwice",
     "pad.fire = b\npad.uzi = b\npad.pause = select\n",
     [](const Options& o) {
       // The refused line sends uzi back to its default, y, which no other line has taken. Compare
       // AKeyBoundTwice, where the default was gone.
       return PadNames(o, GameAction::kFire) == Names{"b"} &&
              PadNames(o, GameAction::kUzi) == Names{"y"};
     },
     {{2, "\"b\" is bound to fire already (line 1)"}, {3, "no control is named \"select\""}}},
    // What the player wrote is quoted so that the message is neither cut (a NUL) nor garbled
    // (bytes of no UTF-8 character), nor megabytes long.
    {"OddBytesAndAHugeValue",
     std::string("sc\0ale = 4\nlanguage = \xff\xfe\nscale = ", 33) + std::string(10 << 20, '9') +
         "\nkey.fire = space, \x1b[31m\n",
     [](const Options& o) { return o.scale == 3 && SameBindings(o, kDefaults); },
     {{1, "unknown setting \"sc\\x00ale\""},
      {2, "language takes fi or en, not \"\\xff\\xfe\""},
      {3, "not \"9999999999999999999999999999999999999999...\" (10485760 bytes)"},
      {4, "no key is named \"\\x1b[31m\""}}},
};

class ReadSettingsTest : public ::testing::TestWithParam<ReadCase> {};

// Checks the Options even for texts with refusals, since a bad line must not keep the good ones
// from working.
TEST_P(ReadSettingsTest, UsesTheGoodLinesAndTellsTheOthers) {
  const ReadCase& c = GetParam();
  Options o;
  const std::vector<SettingsProblem> problems = ReadSettings(c.text, o);
  EXPECT_TRUE(c.holds(o));
  // The loop indexes both lists, so a different number of problems has to stop the test.
  ASSERT_EQ(problems.size(), c.refused.size());
  for (std::size_t i = 0; i < problems.size(); ++i) {
    const std::string& reason = problems[i].reason;
    EXPECT_EQ(problems[i].line, c.refused[i].line) << reason;
    // Only a part of the message is compared, which lets a case leave out the wording it is not
    // about.
    EXPECT_NE(reason.find(c.refused[i].says), std::string::npos) << reason;
    // The limit matters for the huge value: it is quoted by its first characters and its size
    // only.
    EXPECT_LT(reason.size(), 200u);
    // No raw control character may reach the message; they are written as \x codes. The cast is
    // needed where char is signed: a byte such as 0xff would be negative there and count as below
    // 0x20.
    EXPECT_TRUE(std::none_of(reason.begin(), reason.end(), [](char b) {
      return static_cast<unsigned char>(b) < 0x20;
    })) << reason;
  }
}

// The case's name becomes part of the test's name, so it must be unique in the table and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Lines, ReadSettingsTest, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The pairs are the settings to change, in the order in which missing ones are to be added.
struct WriteCase {
  const char* name;
  std::string text;
  std::vector<std::pair<std::string, std::string>> settings;
  std::string written;
};

// Only the value itself is replaced; spacing, comments and unknown lines stay byte for byte. A
// setting is changed on its first good line. Without one, a new line goes at the end, even if a
// bad line has the name: "fullscreen = maybe" stays and "fullscreen = yes" follows it. A last line
// that was cut short is ended first. After "scale = 4\r" that takes just "\n", and the added line
// then ends in "\r\n" as well.
const WriteCase kWriteCases[] = {
    {"AValue", "fullscreen = no\n", {{"fullscreen", "yes"}}, "fullscreen = yes\n"},
    {"SpacingAndCommentKept",
     "  fullscreen=no   # mine\n",
     {{"fullscreen", "yes"}},
     "  fullscreen=yes   # mine\n"},
    {"AnEmptyValue",
     "window_size =\nscale = 3\n",
     {{"window_size", "1000x750"}},
     "window_size = 1000x750\nscale = 3\n"},
    {"AnEmptyValueBeforeAComment",
     "window_size = # later\n",
     {{"window_size", "9x9"}},
     "window_size = 9x9 # later\n"},
    {"AddedAtTheEnd",
     "# fullscreen = no\nbogus line\nfoo = bar\nscale = 3",
     {{"window_size", "1x2"}, {"fullscreen", "yes"}},
     "# fullscreen = no\nbogus line\nfoo = bar\nscale = 3\nwindow_size = 1x2\nfullscreen = yes\n"},
    {"WindowsLineEnds",
     "scale = 3\r\nfullscreen = no\r\n",
     {{"window_size", "1x2"}},
     "scale = 3\r\nfullscreen = no\r\nwindow_size = 1x2\r\n"},
    {"OnlyTheFirstOfTwo",
     "fullscreen = no\nfullscreen = no\n",
     {{"fullscreen", "yes"}},
     "fullscreen = yes\nfullscreen = no\n"},
    {"NotABadLine",
     "fullscreen = maybe\nfullscreen = no\n",
     {{"fullscreen", "yes"}},
     "fullscreen = maybe\nfullscreen = yes\n"},
    {"NotABadLineAlone",
     "fullscreen = maybe\n",
     {{"fullscreen", "yes"}},
     "fullscreen = maybe\nfullscreen = yes\n"},
    {"AnEmptyFile", "", {{"fullscreen", "yes"}}, "fullscreen = yes\n"},
    // A lone CR is no line end to the reader: the added line would join the last one.
    {"CutAfterACarriageReturn",
     "scale = 4\r",
     {{"fullscreen", "yes"}},
     "scale = 4\r\nfullscreen = yes\r\n"},
    {"CutAfterTheLastLinesCarriageReturn",
     "scale = 4\nlanguage = en\r",
     {{"fullscreen", "yes"}},
     "scale = 4\nlanguage = en\r\nfullscreen = yes\n"},
};

class WithSettingsTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WithSettingsTest, ChangesOnlyTheValues) {
  // The whole text is compared, so a change anywhere outside the values fails.
  EXPECT_EQ(WithSettings(GetParam().text, GetParam().settings), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(Texts, WithSettingsTest, ::testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsFileTest, TheGamesOwnFileListsEverySettingWithinEightyColumns) {
  // The leading newline in the searches below ties each name to the start of a line, so a mention
  // inside a comment does not count.
  const std::string text = DefaultSettingsText();
  for (const char* name : {"scale", "window_size", "fullscreen", "aspect", "language", "speed"})
    EXPECT_NE(text.find(std::string("\n") + name + " ="), std::string::npos) << name;
  // Each action must have both a key line and a pad line, even if nothing is bound to it.
  for (const GameActionInfo& info : GameActions()) {
    EXPECT_NE(text.find("\nkey." + std::string(info.name) + " ="), std::string::npos);
    EXPECT_NE(text.find("\npad." + std::string(info.name) + " ="), std::string::npos);
  }
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    // The newline is not part of the length, so a line may fill all 80 columns.
    EXPECT_LE(end - start, 80u) << text.substr(start, end - start);
    start = end + 1;
  }
}

// The README's sample is a file the game takes whole.
TEST(SettingsFileTest, TheReadmesSampleHasNoBadLine) {
  const std::string readme = ReadFileText(PURNAKKA_SOURCE_DIR "/README.md");
  const std::size_t intro = readme.find("A player's file, cut short:\n\n");
  // Without this, a reworded README would send the loop below to a meaningless position.
  ASSERT_NE(intro, std::string::npos);
  std::string sample;
  // Adding 2 to the end of the introduction skips its newline and the blank line after it. The
  // sample runs for as long as lines are indented by four spaces.
  for (std::size_t at = readme.find('\n', intro) + 2; readme.compare(at, 4, "    ") == 0;) {
    const std::size_t end = readme.find('\n', at);
    // Drops the indent and keeps the newline: for "    a\n" at 0 the end is 5, and substr(4, 2)
    // gives "a\n".
    sample += readme.substr(at + 4, end - at - 3);
    at = end + 1;
  }
  Options o;
  EXPECT_TRUE(ReadSettings(sample, o).empty()) << sample;
  // Shows that the sample was really read: an empty one would have no bad lines either, and by
  // default fire has only space.
  EXPECT_EQ(o.keys.KeysOf(GameAction::kFire), (Names{"space", "lctrl"}));
}

TEST(SettingsFileTest, WhichRunsUseOne) {
  const std::filesystem::path folder = "/home/p/.config/purnakka";
  // Built from the path like the function's own result, so that the separators are the host's.
  const std::string own = Utf8FromPath(folder / "purnakka.conf");
  // A file named with --config is used in every kind of run listed. Without it, runs that are
  // headless, scripted, recorded, traced or hashed use none, so a player's own settings cannot
  // change what they do. An empty string means no file.
  const std::pair<std::vector<std::string>, std::string> rows[] = {
      {{}, own},
      {{"--lang", "en", "--fullscreen", "--autoplay"}, own},
      {{"--no-config"}, ""},
      {{"--config", "my.conf"}, "my.conf"},
      {{"--config", "my.conf", "--headless", "--input", "game.txt"}, "my.conf"},
      {{"--headless"}, ""},
      {{"--timedemo", "game.txt"}, ""},
      {{"--input", "game.txt"}, ""},
      {{"--record", "game.txt"}, ""},
      {{"--trace", "-"}, ""},
      {{"--frame-hashes", "-"}, ""},
      {{"--headless", "--screenshot", "1:a.png"}, ""},
  };
  for (const auto& [args, file] : rows) {
    const OptionsResult r = ParseOptions(args);
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(SettingsFileFor(*r.options, folder), file) << (args.empty() ? "" : args[0]);
  }
  EXPECT_EQ(SettingsFileFor(Options{}, {}), "") << "no home folder";
}

TEST(SettingsFileTest, TheFirstRunWritesTheDefaults) {
  ScratchDirectory dir;
  // The two folders on the way are not made here, so LoadSettings has to create them.
  const std::string path = Utf8FromPath(dir / "config/purnakka/purnakka.conf");
  Options o;
  // A missing file is no problem to report: it is written, and the game goes on with the defaults.
  EXPECT_TRUE(LoadSettings(path, o).empty());
  EXPECT_EQ(ReadFileText(path), DefaultSettingsText());
  EXPECT_TRUE(SameBindings(o, kDefaults));
}

TEST(SettingsFileTest, ABadLineIsToldWithItsFileAndNumberAndLeftAsItIs) {
  ScratchDirectory dir;
  const std::string path = Utf8FromPath(dir / "purnakka.conf");
  const std::string text = "# mine\nscale = 4\nfullscreen = maybe\nkey.fire = p\n";
  WriteFileText(path, text);
  Options o;
  // Each message has the form file:line: reason, followed by what happens to the line.
  EXPECT_EQ(LoadSettings(path, o),
            (Names{path + ":3: fullscreen takes yes or no, not \"maybe\"; the line is ignored",
                   path + ":4: \"p\" is bound to pause already, which this file leaves as it is; "
                          "the line is ignored"}));
  // The good line between the comment and the bad ones still counts.
  EXPECT_EQ(o.scale, 4);
  // Loading must not rewrite a file that exists, even to correct it.
  EXPECT_EQ(ReadFileText(path), text);
  // What the player changes in play goes on a line of its own: the bad one stays theirs.
  EXPECT_EQ(RememberSettings(path, {{"fullscreen", "yes"}}), "");
  EXPECT_EQ(ReadFileText(path), text + "fullscreen = yes\n");
}

TEST(SettingsFileTest, RememberingKeepsTheFileAndWhatAnotherCopyChanged) {
  ScratchDirectory dir;
  const std::string path = Utf8FromPath(dir / "purnakka.conf");
  WriteFileText(path, "# my settings\nfullscreen = no  # for now\nlanguage = fi\nmy.own = 1\n");
  Options o;
  LoadSettings(path, o);
  // Meanwhile another copy of the game, or the player, changed the file.
  WriteFileText(path, "# my settings\nfullscreen = no  # for now\nlanguage = en\nmy.own = 1\n");
  // Only the path and the changed settings are passed, not the Options loaded earlier, so the file
  // has to be read again. Writing back what was loaded would turn language = en into fi.
  EXPECT_EQ(RememberSettings(path, {{"fullscreen", "yes"}, {"window_size", "1000x750"}}), "");
  // The comment after the changed value and the unknown my.own line stay too; window_size had no
  // line and is added last.
  EXPECT_EQ(ReadFileText(path),
            "# my settings\nfullscreen = yes  # for now\nlanguage = en\nmy.own = 1\n"
            "window_size = 1000x750\n");
}

TEST(SettingsFileTest, AFileThatCannotBeReadIsToldWithTheReasonAndNeverWritten) {
  ScratchDirectory dir;
  // A folder cannot be read as a file whatever rights the user has, so the failure does not depend
  // on who runs the test.
  std::filesystem::create_directories(dir / "purnakka.conf");  // a folder by that name
  const std::string path = Utf8FromPath(dir / "purnakka.conf");
  Options o;
  // Loading also says how the game goes on; RememberSettings below gives the bare reason.
  EXPECT_EQ(LoadSettings(path, o),
            Names{path + " is a folder, not a settings file; the game plays with the default "
                         "settings"});
  EXPECT_EQ(RememberSettings(path, {{"fullscreen", "yes"}}),
            path + " is a folder, not a settings file");
  // The failed save must not have put a file in the folder's place.
  EXPECT_TRUE(std::filesystem::is_directory(dir / "purnakka.conf"));
}

}  // namespace
}  // namespace purnakka
