#include "app/options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/cp437.h"

namespace purnakka {
namespace {

template <typename Whole>
std::optional<Whole> ParseWhole(const std::string& text, Whole low, Whole high) {
  Whole value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

std::optional<double> ParseNumber(const std::string& text, double low, double high) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(value) || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

const char* UsageText() {
  return R"(Usage: purnakka [OPTION]...
Shoot the villains hopping down the road, three episodes of three levels and a boss each.

Window:
  --scale N            window size: N times 320 x 240 (default 3)
  --fullscreen         start in full screen (Alt+Enter switches at any time)
  --no-aspect          show the 320 x 200 picture unstretched instead of at 4:3
  --speed PERCENT      game speed, 100 is the original pace (23.3 frames a second)
  --autoplay           the autopilot plays in place of the keyboard
  --autoplay-games N   the autopilot plays N games, then quits on the title screen
  --autoplay-password TEXT  the autopilot starts its games with this password

Records and scripts:
  --data FILE          the record file (default Data.dat in the working directory)
  --user-record        keep the record in $XDG_DATA_HOME/purnakka/Data.dat (default
                       ~/.local/share/purnakka), the installed copy put there the first time;
                       the installed game does this also when the working directory holds no
                       Data.dat, and the desktop menu always starts it so
  --seed N             fix the random seed (otherwise it comes from the clock)
  --input FILE         play the keys and typed lines of an input script
  --record FILE        write what is typed (or what the autopilot presses) as an input script
  --trace FILE         write a line at the end of every level, boss fight and game
  --frame-hashes FILE  write a hash of every presented frame

Without a window:
  --headless           run without a window on a virtual clock, as fast as possible
  --frames N           end a headless run after N presented frames (default 100000)
  --clock SECONDS      time of day at which the headless clock starts (default 43200)
  --screenshot N:FILE  save the page shown after presented frame N as a PNG (repeatable;
                       a prompt typed then is caught when Enter ends the line)
  --timedemo FILE      play an input script headless as fast as possible and print the speed
  --atlas-sheet FILE   draw every picture of the game enlarged into a PNG and exit

  --help               show this help and exit
  --version            show the name and version and exit

Keys in play: arrows aim, space fires, 1-4 choose the weapon, P pauses, Esc gives up.
F12 saves the picture on view as purnakka-NNNN.png in the working directory.
)";
}

std::string VersionText() {
  return std::string("purnakka ") + PURNAKKA_VERSION + "\n";
}

OptionsResult ParseOptions(const std::vector<std::string>& arguments) {
  Options o;
  auto fail = [](std::string message) { return OptionsResult{std::nullopt, std::move(message)}; };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= arguments.size()) return false;
      out = arguments[++i];
      return true;
    };
    std::string v;
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--user-record") {
      o.userRecord = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--autoplay") {
      o.autoplay = true;
    } else if (arg == "--autoplay-games") {
      if (!value(v)) return fail("--autoplay-games needs a number");
      auto games = ParseWhole<int>(v, 1, 1000000);
      if (!games)
        return fail("--autoplay-games takes a whole number of at least 1, not \"" + v + "\"");
      o.autoplay = true;
      o.autoplayGames = *games;
    } else if (arg == "--autoplay-password") {
      if (!value(v)) return fail("--autoplay-password needs a text");
      auto typed = Utf8ToCp437(v);
      if (!typed) return fail("--autoplay-password: a character that code page 437 lacks");
      o.autoplay = true;
      o.autoplayPassword = *typed;
    } else if (arg == "--fullscreen") {
      o.fullscreen = true;
    } else if (arg == "--no-aspect") {
      o.noAspect = true;
    } else if (arg == "--seed") {
      if (!value(v)) return fail("--seed needs a number");
      auto seed = ParseWhole<std::uint32_t>(v, 0, 0xFFFFFFFFu);
      if (!seed) return fail("--seed takes a whole number from 0 to 4294967295, not \"" + v + "\"");
      o.seed = *seed;
    } else if (arg == "--clock") {
      if (!value(v)) return fail("--clock needs the seconds since midnight");
      auto clock = ParseNumber(v, 0, 86399.99);
      if (!clock)
        return fail("--clock takes seconds since midnight, 0 to 86399, not \"" + v + "\"");
      o.clock = *clock;
    } else if (arg == "--frames") {
      if (!value(v)) return fail("--frames needs a number");
      auto frames = ParseWhole<long>(v, 1, 1L << 40);
      if (!frames) return fail("--frames takes a whole number of at least 1, not \"" + v + "\"");
      o.frames = *frames;
    } else if (arg == "--screenshot") {
      if (!value(v)) return fail("--screenshot needs FRAME:FILE");
      const std::size_t colon = v.find(':');
      auto frame = colon == std::string::npos ? std::nullopt
                                              : ParseWhole<long>(v.substr(0, colon), 0, 1L << 40);
      if (!frame || colon + 1 >= v.size())
        return fail("--screenshot takes FRAME:FILE, not \"" + v + "\"");
      o.screenshots[*frame] = v.substr(colon + 1);
    } else if (arg == "--speed") {
      if (!value(v)) return fail("--speed needs a percentage");
      auto speed = ParseNumber(v, 1, 10000);
      if (!speed) return fail("--speed takes a percentage from 1 to 10000, not \"" + v + "\"");
      o.speedPercent = *speed;
    } else if (arg == "--scale") {
      if (!value(v)) return fail("--scale needs a number");
      auto scale = ParseWhole<int>(v, 1, 16);
      if (!scale) return fail("--scale takes a whole number from 1 to 16, not \"" + v + "\"");
      o.scale = *scale;
    } else if (arg == "--data") {
      if (!value(o.dataFile) || o.dataFile.empty()) return fail("--data needs a file name");
      o.dataGiven = true;
    } else if (arg == "--input") {
      if (!value(o.inputFile) || o.inputFile.empty()) return fail("--input needs a file name");
    } else if (arg == "--record") {
      if (!value(o.recordFile) || o.recordFile.empty()) return fail("--record needs a file name");
    } else if (arg == "--trace") {
      if (!value(o.traceFile) || o.traceFile.empty()) return fail("--trace needs a file name");
    } else if (arg == "--frame-hashes") {
      if (!value(o.frameHashFile) || o.frameHashFile.empty())
        return fail("--frame-hashes needs a file name");
    } else if (arg == "--timedemo") {
      if (!value(o.timedemoFile) || o.timedemoFile.empty())
        return fail("--timedemo needs an input script");
    } else if (arg == "--atlas-sheet") {
      if (!value(o.atlasSheetFile) || o.atlasSheetFile.empty())
        return fail("--atlas-sheet needs a file name");
    } else {
      return fail("unknown option \"" + arg + "\" (see --help)");
    }
  }
  if (!o.timedemoFile.empty()) {
    if (!o.inputFile.empty()) return fail("--timedemo plays its own script; leave out --input");
    o.inputFile = o.timedemoFile;
    o.headless = true;
  }
  if (o.dataGiven && o.userRecord) return fail("--data and --user-record both name the record");
  if (o.autoplay && !o.inputFile.empty()) return fail("--autoplay and --input both want to play");
  if (!o.headless && o.frames > 0) return fail("--frames bounds a --headless run");
  if (!o.headless && o.clock) return fail("--clock sets the clock of a --headless run");
  return {o, {}};
}

}  // namespace purnakka
