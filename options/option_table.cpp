/*
 * Ties each option's command-line word, settings-file key, help text and storing function together
 * in one table, so that parsing, help and the settings file can draw on the same rows. A lookup by
 * word or by key gives a row, and the row's store function checks the given value and writes it
 * into Options. Store returns an empty string when the value was taken and a one-line refusal
 * otherwise, in which case Options is left as it was. GivenValue::inFile tells a store function
 * which of the two sources is speaking, since switches and a few others read them differently.
 * Values are stored as they come, so for a plain setting the later call wins.
 */
#include "options/option_table.h"

#include <cstdint>
#include <optional>

#include "files/message_text.h"
#include "machine/cp437.h"
#include "options/help_words.h"
#include "options/value_parse.h"

namespace purnakka {
namespace {

// "NAME takes WHAT, not VALUE", the name as the player wrote it and the value quoted.
std::string Refused(const GivenValue& given, std::string_view takes) {
  return std::string(given.name) + " takes " + std::string(takes) + ", not " +
         QuotedText(given.value);
}

// Matches the two words exactly: "Yes", "1" and an empty value all give nullopt, which SetSwitch
// turns into a refusal.
std::optional<bool> YesOrNo(const std::string& value) {
  if (value == "yes") return true;
  if (value == "no") return false;
  return std::nullopt;
}

// A switch of the command line; the settings file says yes or no.
template <bool Options::*field>
std::string SetSwitch(Options& o, const GivenValue& given) {
  // On the command line the presence of the word is the whole message, so given.value is not
  // looked at and the field can only be turned on. Only the settings file can store false here, by
  // saying no.
  if (!given.inFile) {
    o.*field = true;
    return {};
  }
  const std::optional<bool> on = YesOrNo(given.value);
  if (!on) return Refused(given, "yes or no");
  o.*field = *on;
  return {};
}

// The field is a template argument, so each use in the table is a plain function of its own with
// nothing captured. It makes no check, not even for an empty value; the rows that use it set
// refusesEmpty for that.
template <std::string Options::*field>
std::string SetName(Options& o, const GivenValue& given) {
  o.*field = given.value;
  return {};
}

// The headings for grouping the help. Rows with the same heading stand in one run of the table,
// broken only by rows that have no command-line name; --help and --version carry no heading. Keep
// a new row within its run.
constexpr std::string_view kWindow = "Window";
constexpr std::string_view kSettings = "Settings";
constexpr std::string_view kRecords = "Records and scripts";
constexpr std::string_view kHeadless = "Without a window";

// Not constexpr: the rows that name the player's files take the host's own words.
const OptionRow kRows[] = {
    {.name = "--scale",
     .placeholder = "N",
     .section = kWindow,
     .description = "window size: N times 320 x 240, at most what the display holds (default 3)",
     .missing = "--scale needs a number",
     .store = [](Options& o, const GivenValue& given) -> std::string {
       auto scale = ParseWhole<int>(given.value, 1, 16);
       if (!scale) return Refused(given, "a whole number from 1 to 16");
       o.scale = *scale;
       // The scale asked for on the command line wins over a remembered size.
       if (!given.inFile) o.windowWidth = o.windowHeight = 0;
       return {};
     },
     .key = "scale",
     .comment = "The window's size: scale times 320x240 (320x200 unstretched), 1 to 16, at most "
                "what the display holds.",
     .fileDefault = "3"},
    {.store = [](Options& o, const GivenValue& given) -> std::string {
       const std::string& v = given.value;
       // An empty value is a valid setting here, not a refusal: 0 by 0 stands for no remembered
       // size, the same state that --scale on the command line leaves.
       if (v.empty()) {
         o.windowWidth = o.windowHeight = 0;
         return {};
       }
       // Splits at the first small x: "960x720" has it at 3, giving "960" and "720". A capital X
       // is not found, so "960X720" is refused.
       const std::size_t x = v.find('x');
       // Both halves test for npos because the substr calls would not fail without it: substr(0,
       // npos) is the whole text and npos + 1 wraps to 0, so a bare "960" would pass as 960 by
       // 960.
       auto width =
           x == std::string::npos ? std::nullopt : ParseWhole<int>(v.substr(0, x), 1, 65535);
       auto height =
           x == std::string::npos ? std::nullopt : ParseWhole<int>(v.substr(x + 1), 1, 65535);
       // Both numbers are checked before either is stored, so a bad height cannot leave a new
       // width beside the old height.
       if (!width || !height) return Refused(given, "WIDTHxHEIGHT in pixels (such as 960x720)");
       o.windowWidth = *width;
       o.windowHeight = *height;
       return {};
     },
     .key = "window_size",
     .comment = "The window's size in pixels, WIDTHxHEIGHT, as you left it: the game writes it "
                "when you resize the window, and it wins over the scale. Empty for the scale's "
                "size."},
    {.name = "--fullscreen",
     .section = kWindow,
     .description = "start in full screen (Alt+Enter switches at any time)",
     .store = SetSwitch<&Options::fullscreen>,
     .key = "fullscreen",
     .comment = "yes to start in full screen (Alt+Enter switches at any time).",
     .fileDefault = "no"},
    {.name = "--no-aspect",
     .section = kWindow,
     .description = "show the 320 x 200 picture unstretched instead of at 4:3",
     .store = [](Options& o, const GivenValue& given) -> std::string {
       // The switch and the file key face opposite ways: the word on the command line asks for no
       // aspect correction, while the file names the shape itself. So SetSwitch does not fit, and
       // "unstretched" is what becomes true.
       if (!given.inFile) {
         o.noAspect = true;
         return {};
       }
       if (given.value != "4:3" && given.value != "unstretched")
         return Refused(given, "4:3 or unstretched");
       o.noAspect = given.value == "unstretched";
       return {};
     },
     .key = "aspect",
     .comment = "4:3 shows the 200 lines at the shape a CRT gave them; unstretched shows 320x200 "
                "as it is.",
     .fileDefault = "4:3"},
    {.store = SetSwitch<&Options::pauseWhenAway>,
     .key = "pause_when_away",
     .comment = "yes: in play, the game pauses as P does when its window loses the focus "
                "(another window comes in front); no: it plays on.",
     .fileDefault = "yes"},
    {.name = "--lang",
     .placeholder = "LANG",
     .section = kWindow,
     .description = "language of the texts on screen: fi Finnish (default) or en English",
     .missing = "--lang needs fi or en",
     .store = [](Options& o, const GivenValue& given) -> std::string {
       auto language = LanguageNamed(given.value);
       if (!language) return Refused(given, "fi or en");
       o.language = *language;
       return {};
     },
     .key = "language",
     .comment = "The language of the texts on screen: fi Finnish (the game's own) or en English.",
     .fileDefault = "fi"},
    {.name = "--speed",
     .placeholder = "PERCENT",
     .section = kWindow,
     .description = "game speed, 100 is the original pace (23.3 frames a second)",
     .missing = "--speed needs a percentage",
     .store = [](Options& o, const GivenValue& given) -> std::string {
       // The least value of 1 keeps a zero speed out of Options. As 100 is 23.3 frames a second,
       // 200 asks for 46.6.
       auto speed = ParseNumber(given.value, 1, 10000);
       if (!speed) return Refused(given, "a percentage from 1 to 10000");
       o.speedPercent = *speed;
       return {};
     },
     .key = "speed",
     .comment = "The game's speed in percent: 100 is the original pace (23.3 frames a second).",
     .fileDefault = "100"},
    {.name = "--autoplay",
     .section = kWindow,
     .description = "the autopilot plays in place of the keyboard, game after game",
     .store = SetSwitch<&Options::autoplay>},
    {.name = "--autoplay-games",
     .placeholder = "N",
     .section = kWindow,
     .description = "the autopilot plays N games, then quits on the title screen",
     .missing = "--autoplay-games needs a number",
     .store = [](Options& o, const GivenValue& given) -> std::string {
       auto games = ParseWhole<int>(given.value, 1, 1000000);
       if (!games) return Refused(given, "a whole number of at least 1");
       // A number of games turns the autopilot on by itself, so --autoplay need not be given as
       // well.
       o.autoplay = true;
       o.autoplayGames = *games;
       return {};
     }},
    {.name = "--autoplay-password",
     .placeholder = "TEXT",
     .section = kWindow,
     .description = "the autopilot starts its games with this password",
     .missing = "--autoplay-password needs a text",
     .store = [](Options& o, const GivenValue& given) -> std::string {
       // Converted before anything is stored, so a password that code page 437 cannot hold leaves
       // the autopilot as it was. The message names the option outright, as the row has no
       // settings key it could have come from.
       auto typed = Utf8ToCp437(given.value);
       if (!typed) return "--autoplay-password: a character that code page 437 lacks";
       o.autoplay = true;
       o.autoplayPassword = *typed;
       return {};
     }},
    {.name = "--config",
     .placeholder = "FILE",
     .section = kSettings,
     .description = kHelpWords.config,
     .missing = "--config needs a file name",
     .refusesEmpty = true,
     .store = SetName<&Options::configFile>},
    {.name = "--no-config",
     .section = kSettings,
     .description = "use no settings file, as --headless, --input, --record, --trace and "
                    "--frame-hashes runs do unless --config names one",
     .store = SetSwitch<&Options::noConfig>},
    {.name = "--data",
     .placeholder = "FILE",
     .section = kRecords,
     .description = kHelpWords.data,
     .missing = "--data needs a file name",
     .refusesEmpty = true,
     .store = [](Options& o, const GivenValue& given) -> std::string {
       o.dataFile = given.value;
       // Records that the player chose the file, which dataFile alone could not show when the name
       // given equals the default, as in --data Data.dat.
       o.dataGiven = true;
       return {};
     }},
    {.name = "--user-record",
     .section = kRecords,
     .description = kHelpWords.userRecord,
     .store = SetSwitch<&Options::userRecord>},
    {.name = "--seed",
     .placeholder = "N",
     .section = kRecords,
     .description = "fix the random seed (otherwise it comes from the clock)",
     .missing = "--seed needs a number",
     .store = [](Options& o, const GivenValue& given) -> std::string {
       // The range is the whole of 32 bits, the width PcgRandom::Seed takes, so no accepted seed
       // is cut down and 0 is as good as another.
       auto seed = ParseWhole<std::uint32_t>(given.value, 0, 0xFFFFFFFFu);
       if (!seed) return Refused(given, "a whole number from 0 to 4294967295");
       o.seed = *seed;
       return {};
     }},
    {.name = "--input",
     .placeholder = "FILE",
     .section = kRecords,
     .description = "play the keys and typed lines of an input script",
     .missing = "--input needs a file name",
     .refusesEmpty = true,
     .store = SetName<&Options::inputFile>},
    {.name = "--record",
     .placeholder = "FILE",
     .section = kRecords,
     .description = "write what is typed (or what the autopilot presses) as an input script",
     .missing = "--record needs a file name",
     .refusesEmpty = true,
     .store = SetName<&Options::recordFile>},
    {.name = "--trace",
     .placeholder = "FILE",
     .section = kRecords,
     .description = "write a line at the end of every level, boss fight and game",
     .missing = "--trace needs a file name",
     .refusesEmpty = true,
     .store = SetName<&Options::traceFile>},
    {.name = "--frame-hashes",
     .placeholder = "FILE",
     .section = kRecords,
     .description = "write the frame number, a hash of the page on view and its time, each frame",
     .missing = "--frame-hashes needs a file name",
     .refusesEmpty = true,
     .store = SetName<&Options::frameHashFile>},
    {.name = "--headless",
     .section = kHeadless,
     .description = "run without a window on a virtual clock, as fast as possible",
     .store = SetSwitch<&Options::headless>,
     .windowless = true},
    {.name = "--frames",
     .placeholder = "N",
     .section = kHeadless,
     .description = "end a headless run after N presented frames (default 100000)",
     .missing = "--frames needs a number",
     .store = [](Options& o, const GivenValue& given) -> std::string {
       // Parsed in 64 bits because the upper bound, 2^40 or 1099511627776, does not fit in 32.
       auto frames = ParseWhole<std::int64_t>(given.value, 1, std::int64_t{1} << 40);
       if (!frames) return Refused(given, "a whole number of at least 1");
       o.frames = *frames;
       return {};
     }},
    {.name = "--clock",
     .placeholder = "SECONDS",
     .section = kHeadless,
     .description = "time of day at which the headless clock starts (default 43200, noon)",
     .missing = "--clock needs the seconds since midnight",
     .store = [](Options& o, const GivenValue& given) -> std::string {
       // A day has 86400 seconds, so the bound stops just short of midnight while leaving room for
       // a fraction within the last second.
       auto clock = ParseNumber(given.value, 0, 86399.99);
       if (!clock) return Refused(given, "seconds since midnight, 0 to 86399");
       o.clock = *clock;
       return {};
     }},
    {.name = "--screenshot",
     .placeholder = "N:FILE",
     .section = kHeadless,
     .description = "save the page on view after presented frame N as a PNG (repeatable)",
     .missing = "--screenshot needs FRAME:FILE",
     .store = [](Options& o, const GivenValue& given) -> std::string {
       const std::string& v = given.value;
       // Only the first colon divides, so a file name may hold more of them: "5:C:\a.png" is frame
       // 5 and the file "C:\a.png".
       const std::size_t colon = v.find(':');
       auto frame = colon == std::string::npos
                        ? std::nullopt
                        : ParseWhole<std::int64_t>(v.substr(0, colon), 0, std::int64_t{1} << 40);
       // The order of the tests matters: without a colon, frame is empty and the test ends before
       // colon + 1 is reached. The second part refuses a missing file name: "120:" has its colon
       // at 3 and size 4, so 4 >= 4.
       if (!frame || colon + 1 >= v.size()) return Refused(given, "FRAME:FILE");
       // Keyed by frame: repeating the option with other frames adds pictures, while a second file
       // for the same frame replaces the first.
       o.screenshots[*frame] = v.substr(colon + 1);
       return {};
     }},
    {.name = "--timedemo",
     .placeholder = "FILE",
     .section = kHeadless,
     .description = "play an input script headless as fast as possible and print the speed",
     .missing = "--timedemo needs an input script",
     .refusesEmpty = true,
     .store = SetName<&Options::timedemoFile>,
     .windowless = true},
    {.name = "--help",
     .description = "show this help and exit",
     .store = SetSwitch<&Options::help>,
     .alias = "-h",
     .windowless = true},
    {.name = "--version",
     .description = "show the name and version and exit",
     .store = SetSwitch<&Options::version>,
     .windowless = true},
};

}  // namespace

// The span looks into the static table and owns nothing. The table may be filled only while the
// program starts, so another file's static initialisers must not rely on its rows.
std::span<const OptionRow> OptionRows() {
  return kRows;
}

// Matches a whole word against name or alias and gives nullptr for an unknown one; the row belongs
// to the table. The empty word is turned away first because rows that exist only in the settings
// file have an empty name, and it would otherwise find the window_size row.
const OptionRow* FindOptionRow(std::string_view word) {
  if (word.empty()) return nullptr;
  for (const OptionRow& row : kRows) {
    if (word == row.name || (!row.alias.empty() && word == row.alias)) return &row;
  }
  return nullptr;
}

// The same guard as in FindOptionRow, for the other column: rows without a settings key have an
// empty one, so an empty key would find --autoplay, the first of them.
const OptionRow* FindSettingRow(std::string_view key) {
  if (key.empty()) return nullptr;
  for (const OptionRow& row : kRows) {
    if (key == row.key) return &row;
  }
  return nullptr;
}

// Gives "--scale N" for a row with a placeholder and just "--fullscreen" for one without. The
// alias is left out, and a row that has only a settings key gives an empty string.
std::string OptionSynopsis(const OptionRow& row) {
  std::string synopsis(row.name);
  // Appended piece by piece: `" " + std::string(...)` sets off GCC 12's false -Wrestrict
  // warning in a Release build (GCC bug 105651).
  if (!row.placeholder.empty()) synopsis.append(" ").append(row.placeholder);
  return synopsis;
}

}  // namespace purnakka
