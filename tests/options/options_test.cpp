/*
 * Runs whole command lines through ParseOptions and checks the Options that come back, or the
 * one-line reason for a refusal. A second group holds the option table, the --help text and the
 * README together: HelpOptionLines and ReadmeOptionLines cut both texts into pairs of option and
 * description, and CommandLineRows gives the table rows in the same order, so the three lists are
 * compared by index. The settings of the README are compared with the table's file rows in the
 * same way.
 */
#include "options/options.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "options/help_words.h"
#include "options/option_table.h"

namespace purnakka {
namespace {

// Each list is one whole command line and must fail by itself. Several sit just past a limit that
// TakesTheEndsOfEveryRange accepts: scale 17 against 16, speed 10001 against 10000. Others hold
// values that are fine alone but exclude each other, such as --config with --no-config.
TEST(ParseOptionsTest, RefusesBadCommandLinesWithOneLine) {
  const std::vector<std::vector<std::string>> refused = {
      {"--bogus"},
      {"--seed"},
      {"--seed", "-3"},
      {"--seed", "12x"},
      {"--frames", "0"},
      {"--headless", "--frames", "many"},
      {"--screenshot", "100"},
      {"--screenshot", "x:out.png"},
      {"--screenshot", "5:"},
      {"--speed", "0"},
      {"--scale", "0"},
      {"--scale", "17"},
      {"--speed", "10001"},
      {"--autoplay-games", "0"},
      {"--clock", "86400"},
      {"--frames", "10"},  // bounds headless runs only
      {"--autoplay", "--input", "x.txt"},
      {"--timedemo", "a.txt", "--input", "b.txt"},
      {"--data", ""},
      {"--data", "my.dat", "--user-record"},  // two places for one record
      {"--headless", "--frames", "1099511627777"},
      {"--screenshot", "1099511627777:a.png"},
      {"--lang"},
      {"--lang", "sv"},
      {"--lang", "FI"},
      {"--config"},
      {"--config", ""},
      {"--config", "a.conf", "--no-config"},
  };
  for (const auto& args : refused) {
    // No settings are passed in, so a refusal comes from the arguments alone.
    Result<Options> r = ParseOptions(args);
    // The failure is read on the next lines, so an accepted command line has to end the test here.
    ASSERT_FALSE(r) << args[0];
    EXPECT_FALSE(r.failure().reason.empty()) << args[0];
    EXPECT_EQ(r.failure().reason.find('\n'), std::string::npos) << r.failure().reason;
  }
}

TEST(ParseOptionsTest, TakesEveryOption) {
  // All of these go through in one call, so none of them may exclude another. --frames is accepted
  // only because --headless is there too.
  Result<Options> r = ParseOptions(
      {"--headless", "--seed",           "4294967295", "--frames", "250",    "--screenshot",
       "10:a.png",   "--screenshot",     "20:b:c.png", "--data",   "my.dat", "--speed",
       "150",        "--clock",          "86399.5",    "--trace",  "t.txt",  "--frame-hashes",
       "h.txt",      "--autoplay-games", "2",          "--record", "r.txt"});
  ASSERT_TRUE(r) << r.failure().reason;
  const Options& o = *r;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.seed, 4294967295u);
  EXPECT_EQ(o.frames, 250);
  // --screenshot may be repeated: each use adds an entry under its frame number.
  EXPECT_EQ(o.screenshots.at(10), "a.png");
  // Only the first colon divides frame from file name, so 20:b:c.png is frame 20 and the name
  // b:c.png.
  EXPECT_EQ(o.screenshots.at(20), "b:c.png");
  EXPECT_EQ(o.dataFile, "my.dat");
  EXPECT_EQ(o.speedPercent, 150);
  // 86399.5 has an exact binary form, so comparing for equality is sound; 86400 is already
  // refused.
  EXPECT_EQ(o.clock, 86399.5);
  // --autoplay itself was not given: asking for a number of games turns it on.
  EXPECT_TRUE(o.autoplay);
  EXPECT_EQ(o.autoplayGames, 2);
  EXPECT_EQ(o.recordFile, "r.txt");
}

// The command line wins over the settings file for its run; what it leaves out is the file's.
TEST(ParseOptionsTest, TheCommandLineGoesOverTheSettingsFile) {
  // The scale, language and speed differ from their defaults (3, Finnish, 100), so a value that
  // survives parsing can only have come from here.
  Options file;
  file.scale = 5;
  file.windowWidth = 1000;
  file.windowHeight = 750;
  file.language = Language::kEnglish;
  file.speedPercent = 50;
  file.keys.Bind(GameAction::kFire, {"lctrl"});
  Result<Options> r = ParseOptions({"--lang", "fi"}, file);
  ASSERT_TRUE(r) << r.failure().reason;
  // Finnish is also the default, so this shows that an option given with its default value still
  // replaces the file's English.
  EXPECT_EQ(r->language, Language::kFinnish);
  EXPECT_EQ(r->speedPercent, 50);
  EXPECT_EQ(r->windowWidth, 1000);
  EXPECT_EQ(r->keys.KeysOf(GameAction::kFire), std::vector<std::string>{"lctrl"});
  // A scale asked for is the window's size, not the one the player left it at.
  r = ParseOptions({"--scale", "2"}, file);
  ASSERT_TRUE(r) << r.failure().reason;
  EXPECT_EQ(r->scale, 2);
  // Zero means that no size is remembered, which leaves the scale to decide. Keeping 1000x750 here
  // would make --scale 2 have no effect.
  EXPECT_EQ(r->windowWidth, 0);
  EXPECT_EQ(r->windowHeight, 0);
}

TEST(ParseOptionsTest, TakesTheEndsOfEveryRange) {
  struct Row {
    std::vector<std::string> args;
    // A plain function pointer is enough because the lambdas in the rows capture nothing.
    bool (*holds)(const Options&);
  };
  // The numeric rows hold the smallest and largest values accepted. When an option is repeated the
  // last one counts: en followed by fi gives Finnish. The settings file goes the other way and
  // keeps the first.
  const Row rows[] = {
      {.args = {"--scale", "1"}, .holds = [](const Options& o) { return o.scale == 1; }},
      {.args = {"--scale", "16"}, .holds = [](const Options& o) { return o.scale == 16; }},
      {.args = {"--speed", "1"}, .holds = [](const Options& o) { return o.speedPercent == 1; }},
      {.args = {"--speed", "10000"},
       .holds = [](const Options& o) { return o.speedPercent == 10000; }},
      {.args = {"--seed", "0"}, .holds = [](const Options& o) { return o.seed == 0u; }},
      {.args = {"--headless", "--clock", "0"},
       .holds = [](const Options& o) { return o.clock == 0.0; }},
      {.args = {"--headless", "--frames", "1"},
       .holds = [](const Options& o) { return o.frames == 1; }},
      {.args = {"--autoplay-games", "1"},
       .holds = [](const Options& o) { return o.autoplay && o.autoplayGames == 1; }},
      {.args = {"--no-aspect"}, .holds = [](const Options& o) { return o.noAspect; }},
      {.args = {"--fullscreen"}, .holds = [](const Options& o) { return o.fullscreen; }},
      {.args = {"-h"}, .holds = [](const Options& o) { return o.help; }},
      {.args = {"--lang", "en"},
       .holds = [](const Options& o) { return o.language == Language::kEnglish; }},
      {.args = {"--lang", "en", "--lang", "fi"},
       .holds = [](const Options& o) { return o.language == Language::kFinnish; }},
      {.args = {"--seed", "1"},  // no --lang: Finnish
       .holds = [](const Options& o) { return o.language == Language::kFinnish; }},
  };
  for (const Row& row : rows) {
    Result<Options> r = ParseOptions(row.args);
    ASSERT_TRUE(r) << row.args[0] << ": " << r.failure().reason;
    EXPECT_TRUE(row.holds(*r)) << row.args[0] << " " << row.args.back();
  }
}

// One option sets both fields, which is why --timedemo together with --input is refused: the run
// would have two scripts.
TEST(ParseOptionsTest, TimedemoPlaysItsScriptHeadless) {
  Result<Options> r = ParseOptions({"--timedemo", "game.txt"});
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->headless);
  EXPECT_EQ(r->inputFile, "game.txt");
}

using OptionLines = std::vector<std::pair<std::string, std::string>>;

// "  --scale N            window size..." lines of --help, as option and description; every
// line within 80 columns.
OptionLines HelpOptionLines() {
  OptionLines lines;
  std::istringstream help(UsageText());
  for (std::string line; std::getline(help, line);) {
    // An EXPECT, since the ASSERT macros return without a value and cannot be used in a function
    // that returns one.
    EXPECT_LE(line.size(), 80u) << line;
    // Five leading spaces mark a continued description; an option's own line has two and then a
    // dash. The check for an empty list keeps back() from being called before the first option has
    // been seen.
    if (line.rfind("     ", 0) == 0 && !lines.empty()) {
      // A description goes on, indented, on the lines that follow.
      lines.back().second.append(" ").append(line, line.find_first_not_of(' '));
      continue;
    }
    // Headings and other text are passed over; rfind with position 0 asks only whether the line
    // starts this way.
    if (line.rfind("  -", 0) != 0) continue;
    // An option and its placeholder are one space apart, so the first double space after the
    // indent ends them. For "  --scale N    window" the gap is at 11, and substr(2, 9) gives
    // "--scale N".
    const std::size_t gap = line.find("  ", 2);
    const std::size_t text = line.find_first_not_of(' ', gap);
    lines.emplace_back(line.substr(2, gap - 2), line.substr(text));
  }
  return lines;
}

// "| `--scale N` | window size... |" rows of the README's options table.
OptionLines ReadmeOptionLines() {
  OptionLines lines;
  std::ifstream readme(PURNAKKA_SOURCE_DIR "/README.md");
  bool inOptions = false;
  for (std::string line; std::getline(readme, line);) {
    // Each second-level heading opens or closes the section. A "### " heading does not match, so
    // it leaves the state as it is.
    if (line.rfind("## ", 0) == 0) inOptions = line == "## Options";
    if (!inOptions || line.rfind("| `", 0) != 0) continue;
    // Position 3 is the first character after the opening backtick. For "| `--scale N` | window
    // size |" the closing one is at 12, the next "| " at 14, and the description starts at 16.
    const std::size_t close = line.find('`', 3);
    const std::size_t text = line.find("| ", close) + 2;
    // The description ends at the last " |" of the row, so a bar inside it does no harm.
    lines.emplace_back(line.substr(3, close - 3), line.substr(text, line.rfind(" |") - text));
  }
  return lines;
}

// The options that name the player's files say where in the host's own words
// (options/help_words.h); help_words_posix_test.cpp holds the README to the Linux program's.
bool InTheHostsWords(std::string_view description) {
  // The words are compared, not the option's name, so a row is excused only while it really uses
  // the host's words.
  return description == kHelpWords.config || description == kHelpWords.data ||
         description == kHelpWords.userRecord;
}

// The rows of the command line's options, in --help's order.
std::vector<const OptionRow*> CommandLineRows() {
  // The pointers lead into the table itself, which lets EveryRowIsParsedAndDescribed compare
  // addresses with what FindOptionRow returns.
  std::vector<const OptionRow*> rows;
  for (const OptionRow& row : OptionRows()) {
    // A row without a name can be set only in the settings file and has no line in --help.
    if (!row.name.empty()) rows.push_back(&row);
  }
  return rows;
}

TEST(OptionTableTest, TheReadmeListsTheOptionsAsHelpDoes) {
  const OptionLines help = HelpOptionLines();
  const std::vector<const OptionRow*> rows = CommandLineRows();
  // One index runs through all three lists below, so unequal lengths must stop the test first.
  ASSERT_EQ(help.size(), rows.size());
  const OptionLines readme = ReadmeOptionLines();
  ASSERT_EQ(readme.size(), help.size());
  for (std::size_t i = 0; i < help.size(); ++i) {
    EXPECT_EQ(readme[i].first, help[i].first);
    // The README carries the Linux words, so on another host these rows would differ. Their names
    // are still compared above.
    if (!InTheHostsWords(rows[i]->description)) {
      EXPECT_EQ(readme[i].second, help[i].second);
    }
  }
}

TEST(OptionTableTest, EveryRowIsParsedAndDescribed) {
  for (const OptionRow* option : CommandLineRows()) {
    const OptionRow& row = *option;
    // The addresses are compared, not the contents: if two rows had the same name, one lookup
    // could not return both, and one of them would fail here.
    EXPECT_EQ(FindOptionRow(row.name), &row) << row.name;
    EXPECT_FALSE(row.description.empty()) << row.name;
    EXPECT_EQ(row.description.find('\n'), std::string_view::npos) << row.name;
    EXPECT_NE(row.store, nullptr) << row.name;
    // An option with a value says what it needs when the value is left out.
    if (!row.placeholder.empty()) {
      // The option stands last with nothing after it, so the parser must answer with exactly the
      // row's own message.
      Result<Options> r = ParseOptions({std::string(row.name)});
      ASSERT_FALSE(r) << row.name;
      EXPECT_EQ(r.failure().reason, row.missing) << row.name;
    }
  }
}

// The settings of the README's table ("| `scale` | ... (3) |"), each with its default, in the
// order of the file the game writes; the bindings' lines last.
std::vector<std::pair<std::string, std::string>> ReadmeSettings() {
  std::vector<std::pair<std::string, std::string>> settings;
  std::ifstream readme(PURNAKKA_SOURCE_DIR "/README.md");
  bool inSettings = false;
  for (std::string line; std::getline(readme, line);) {
    if (line.rfind("## ", 0) == 0) inSettings = line == "## Settings";
    if (!inSettings || line.rfind("| `", 0) != 0) continue;
    const std::string name = line.substr(3, line.find('`', 3) - 3);
    // A dotted name such as key.fire is a binding, which has no row of its own to compare with.
    if (name.find('.') != std::string::npos) continue;
    // The default is in the last pair of parentheses, so earlier ones in the description are not
    // mistaken for it: "... (3) |" gives "3".
    const std::size_t open = line.rfind('(');
    settings.emplace_back(name, line.substr(open + 1, line.rfind(')') - open - 1));
  }
  return settings;
}

TEST(OptionTableTest, TheReadmeListsTheSettingsAsTheFileDoes) {
  std::vector<std::pair<std::string, std::string>> file;
  for (const OptionRow& row : OptionRows()) {
    if (!row.key.empty()) {
      // A table cell cannot show an empty default, so the README writes the word "empty" for it.
      file.emplace_back(row.key, row.fileDefault.empty() ? "empty" : row.fileDefault);
    }
  }
  EXPECT_EQ(ReadmeSettings(), file);
}

// Every line of the settings file is found by its name, says what it is in the file the game
// writes, and takes the default written there.
TEST(OptionTableTest, EverySettingOfTheFileTakesItsOwnDefault) {
  // Counts the rows tested, so that a table without any file settings fails at the end instead of
  // passing with nothing checked.
  int settings = 0;
  for (const OptionRow& row : OptionRows()) {
    if (row.key.empty()) continue;
    ++settings;
    EXPECT_EQ(FindSettingRow(row.key), &row) << row.key;
    EXPECT_FALSE(row.comment.empty()) << row.key;
    Options o;
    const std::string value(row.fileDefault);
    // An empty string from store means the value was accepted. This holds for an empty default
    // too.
    EXPECT_EQ(row.store(o, GivenValue{row.key, value, true}), "") << row.key;
  }
  EXPECT_GT(settings, 0);
}

}  // namespace
}  // namespace purnakka
