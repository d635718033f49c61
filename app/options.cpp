/*
 * Turns the argument list into an Options value and builds the help and version texts. Parsing and
 * help both go by the rows of the option table: a row says whether a value follows, stores it and
 * may refuse it. Parsing stops at the first refusal; rules between options are checked after the
 * loop, so the order typed does not matter to them.
 */
#include "app/options.h"

#include <algorithm>

#include "app/option_table.h"

namespace purnakka {

std::string UsageText() {
  std::string text =
      "Usage: purnakka [OPTION]...\n"
      "Shoot the villains hopping down the road, three episodes of three levels and a boss "
      "each.\n";
  constexpr std::size_t kDescriptionColumn = 23;
  // Differs from an empty section name, so a first row without a section still gets its blank
  // line.
  std::string_view section = "-";
  for (const OptionRow& row : OptionRows()) {
    if (row.section != section) {
      section = row.section;
      text += "\n";
      if (!section.empty()) text += std::string(section) + ":\n";
    }
    std::string line = "  " + OptionSynopsis(row);
    // A 10-character synopsis is padded from 12 to 23; one of 25 overruns the column and keeps two
    // spaces, ending at 29.
    line.resize(std::max(line.size() + 2, kDescriptionColumn), ' ');
    text += line + std::string(row.description) + "\n";
  }
  text +=
      "\nA FILE of - for --record, --trace or --frame-hashes is standard output.\n"
      "Keys in play: arrows aim, space fires, 1-4 choose the weapon, P pauses, Esc gives up.\n"
      "F12 saves the picture on view as purnakka-NNNN.png in the pictures folder.\n";
  return text;
}

std::string VersionText() {
  return std::string("purnakka ") + PURNAKKA_VERSION + "\n";
}

OptionsResult ParseOptions(const std::vector<std::string>& arguments) {
  Options o;
  auto fail = [](std::string message) { return OptionsResult{std::nullopt, std::move(message)}; };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    const OptionRow* row = FindOptionRow(arg);
    if (!row) return fail("unknown option \"" + arg + "\" (see --help)");
    std::string value;
    if (!row->placeholder.empty()) {
      if (i + 1 >= arguments.size()) return fail(std::string(row->missing));
      // The next argument is the value even if it looks like an option.
      value = arguments[++i];
      if (row->refusesEmpty && value.empty()) return fail(std::string(row->missing));
    }
    std::string refusal = row->store(o, value);
    if (!refusal.empty()) return fail(std::move(refusal));
  }
  // Must come before the checks below: a timedemo then counts as headless, so --frames passes, and
  // as scripted, so --autoplay is refused.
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
