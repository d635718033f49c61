#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/text_catalogue.h"
#include "host_input/bindings.h"
#include "machine/result.h"

namespace purnakka {

// The command line of the program, over what the settings file holds.
struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool autoplay = false;
  int autoplayGames = 0;         // 0: the autopilot plays on and on
  std::string autoplayPassword;  // code page 437
  std::optional<std::uint32_t> seed;
  std::optional<double> clock;  // start time of day of the headless virtual clock
  std::string inputFile;
  std::string recordFile;
  std::string traceFile;
  std::string timedemoFile;
  std::string frameHashFile;
  std::string dataFile = "Data.dat";
  bool dataGiven = false;   // --data named the record file
  bool userRecord = false;  // the record in the user's data folder, as the menu starts the game
  std::int64_t frames = 0;  // 0: none given
  std::map<std::int64_t, std::string> screenshots;
  double speedPercent = 100;
  int scale = 3;
  int windowWidth = 0, windowHeight = 0;  // the size the player left the window at; 0: none
  bool fullscreen = false;
  bool noAspect = false;
  bool pauseWhenAway = true;  // the window pauses the game in play when it loses the focus
  Language language = Language::kFinnish;
  std::string configFile;  // --config: the settings file named
  bool noConfig = false;   // --no-config
  KeyBindings keys;        // the settings file's, or the game's own
  PadBindings pad;
};

// The command line over `base` (the defaults, or what the settings file holds), or why it is
// refused, in one line.
Result<Options> ParseOptions(const std::vector<std::string>& arguments, Options base = {});

// The text of --help, drawn from the option table.
std::string UsageText();

// The line of --version: the name and version.
std::string VersionText();

inline constexpr std::int64_t kHeadlessFrameBound = 100000;

}  // namespace purnakka
