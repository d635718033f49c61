#include "options/option_table.h"

#include <cstdint>
#include <optional>

#include "files/quoted_text.h"
#include "machine/cp437.h"
#include "options/help_words.h"
#include "options/value_parse.h"

namespace purnakka {
namespace {

std::string Quoted(const std::string& value) {
  return QuotedText(value);
}

template <bool Options::*field>
std::string SetSwitch(Options& o, const std::string&) {
  o.*field = true;
  return {};
}

template <std::string Options::*field>
std::string SetName(Options& o, const std::string& value) {
  o.*field = value;
  return {};
}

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
     .store = [](Options& o, const std::string& v) -> std::string {
       auto scale = ParseWhole<int>(v, 1, 16);
       if (!scale) return "--scale takes a whole number from 1 to 16, not " + Quoted(v);
       o.scale = *scale;
       o.windowWidth = o.windowHeight = 0;  // the scale asked for wins over a remembered size
       return {};
     }},
    {.name = "--fullscreen",
     .section = kWindow,
     .description = "start in full screen (Alt+Enter switches at any time)",
     .store = SetSwitch<&Options::fullscreen>},
    {.name = "--no-aspect",
     .section = kWindow,
     .description = "show the 320 x 200 picture unstretched instead of at 4:3",
     .store = SetSwitch<&Options::noAspect>},
    {.name = "--speed",
     .placeholder = "PERCENT",
     .section = kWindow,
     .description = "game speed, 100 is the original pace (23.3 frames a second)",
     .missing = "--speed needs a percentage",
     .store = [](Options& o, const std::string& v) -> std::string {
       auto speed = ParseNumber(v, 1, 10000);
       if (!speed) return "--speed takes a percentage from 1 to 10000, not " + Quoted(v);
       o.speedPercent = *speed;
       return {};
     }},
    {.name = "--lang",
     .placeholder = "LANG",
     .section = kWindow,
     .description = "language of the texts on screen: fi Finnish (default) or en English",
     .missing = "--lang needs fi or en",
     .store = [](Options& o, const std::string& v) -> std::string {
       auto language = LanguageNamed(v);
       if (!language) return "--lang takes fi or en, not " + Quoted(v);
       o.language = *language;
       return {};
     }},
    {.name = "--autoplay",
     .section = kWindow,
     .description = "the autopilot plays in place of the keyboard, game after game",
     .store = SetSwitch<&Options::autoplay>},
    {.name = "--autoplay-games",
     .placeholder = "N",
     .section = kWindow,
     .description = "the autopilot plays N games, then quits on the title screen",
     .missing = "--autoplay-games needs a number",
     .store = [](Options& o, const std::string& v) -> std::string {
       auto games = ParseWhole<int>(v, 1, 1000000);
       if (!games) return "--autoplay-games takes a whole number of at least 1, not " + Quoted(v);
       o.autoplay = true;
       o.autoplayGames = *games;
       return {};
     }},
    {.name = "--autoplay-password",
     .placeholder = "TEXT",
     .section = kWindow,
     .description = "the autopilot starts its games with this password",
     .missing = "--autoplay-password needs a text",
     .store = [](Options& o, const std::string& v) -> std::string {
       auto typed = Utf8ToCp437(v);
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
     .store = [](Options& o, const std::string& v) -> std::string {
       o.dataFile = v;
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
     .store = [](Options& o, const std::string& v) -> std::string {
       auto seed = ParseWhole<std::uint32_t>(v, 0, 0xFFFFFFFFu);
       if (!seed) return "--seed takes a whole number from 0 to 4294967295, not " + Quoted(v);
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
     .store = SetSwitch<&Options::headless>},
    {.name = "--frames",
     .placeholder = "N",
     .section = kHeadless,
     .description = "end a headless run after N presented frames (default 100000)",
     .missing = "--frames needs a number",
     .store = [](Options& o, const std::string& v) -> std::string {
       auto frames = ParseWhole<std::int64_t>(v, 1, std::int64_t{1} << 40);
       if (!frames) return "--frames takes a whole number of at least 1, not " + Quoted(v);
       o.frames = *frames;
       return {};
     }},
    {.name = "--clock",
     .placeholder = "SECONDS",
     .section = kHeadless,
     .description = "time of day at which the headless clock starts (default 43200, noon)",
     .missing = "--clock needs the seconds since midnight",
     .store = [](Options& o, const std::string& v) -> std::string {
       auto clock = ParseNumber(v, 0, 86399.99);
       if (!clock) return "--clock takes seconds since midnight, 0 to 86399, not " + Quoted(v);
       o.clock = *clock;
       return {};
     }},
    {.name = "--screenshot",
     .placeholder = "N:FILE",
     .section = kHeadless,
     .description = "save the page on view after presented frame N as a PNG (repeatable)",
     .missing = "--screenshot needs FRAME:FILE",
     .store = [](Options& o, const std::string& v) -> std::string {
       const std::size_t colon = v.find(':');
       auto frame = colon == std::string::npos
                        ? std::nullopt
                        : ParseWhole<std::int64_t>(v.substr(0, colon), 0, std::int64_t{1} << 40);
       if (!frame || colon + 1 >= v.size())
         return "--screenshot takes FRAME:FILE, not " + Quoted(v);
       o.screenshots[*frame] = v.substr(colon + 1);
       return {};
     }},
    {.name = "--timedemo",
     .placeholder = "FILE",
     .section = kHeadless,
     .description = "play an input script headless as fast as possible and print the speed",
     .missing = "--timedemo needs an input script",
     .refusesEmpty = true,
     .store = SetName<&Options::timedemoFile>},
    {.name = "--help",
     .description = "show this help and exit",
     .store = SetSwitch<&Options::help>,
     .alias = "-h"},
    {.name = "--version",
     .description = "show the name and version and exit",
     .store = SetSwitch<&Options::version>},
};

}  // namespace

std::span<const OptionRow> OptionRows() {
  return kRows;
}

const OptionRow* FindOptionRow(std::string_view word) {
  for (const OptionRow& row : kRows) {
    if (word == row.name || (!row.alias.empty() && word == row.alias)) return &row;
  }
  return nullptr;
}

std::string OptionSynopsis(const OptionRow& row) {
  std::string synopsis(row.name);
  // Appended piece by piece: `" " + std::string(...)` sets off GCC 12's false -Wrestrict
  // warning in a Release build (GCC bug 105651).
  if (!row.placeholder.empty()) synopsis.append(" ").append(row.placeholder);
  return synopsis;
}

}  // namespace purnakka
