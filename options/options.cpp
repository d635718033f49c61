/*
 * Turns the command line into an Options and writes the texts of --help and --version. Parsing and
 * help both go by the option table: a row says whether a value follows, stores it through its own
 * function and gives the refusal, and the same row makes the entry in the help. What no single row
 * can judge, options that clash or depend on one another, is checked once all the words are taken,
 * so their order does not matter.
 */
#include "options/options.h"

#include <algorithm>
#include <initializer_list>

#include "files/message_text.h"
#include "options/help_words.h"
#include "options/option_table.h"

namespace purnakka {

namespace {

constexpr std::size_t kHelpWidth = 80;

// The words after `start`, within the help's width, the lines after the first indented.
std::string Wrapped(const std::string& start, std::string_view text, std::size_t indent) {
  return WrappedText(text, kHelpWidth, start, std::string(indent, ' '));
}

}  // namespace

std::string UsageText() {
  std::string text =
      "Usage: purnakka [OPTION]...\n" +
      Wrapped("",
              "Shoot the villains hopping down the road, three episodes of three levels and "
              "a boss each.",
              0);
  constexpr std::size_t kDescriptionColumn = 23;
  // Differs from the empty heading, so that a first row without a section still gets the blank
  // line before it.
  std::string_view section = "-";
  for (const OptionRow& row : OptionRows()) {
    if (row.name.empty()) continue;  // the settings file's alone
    if (row.section != section) {
      section = row.section;
      text += "\n";
      if (!section.empty()) text += std::string(section) + ":\n";
    }
    std::string start = "  " + OptionSynopsis(row);
    // Pads to the description column but keeps two blanks after a long synopsis: a start of 11
    // characters is padded to 23, one of 25 becomes 27 and its description begins there.
    start.resize(std::max(start.size() + 2, kDescriptionColumn), ' ');
    text += Wrapped(std::move(start), row.description, kDescriptionColumn);
  }
  text += "\n";
  for (std::string_view note : std::initializer_list<std::string_view>{
           "A FILE of - for --record, --trace or --frame-hashes is standard output.",
           "Keys in play: arrows aim, space fires, 1-4 choose the weapon, P pauses, Esc gives up.",
           "F12 saves the picture on view as purnakka-NNNN.png in the pictures folder.",
           kHelpWords.settings,
       }) {
    text += Wrapped("", note, 0);
  }
  return text;
}

std::string VersionText() {
  return std::string("purnakka ") + PURNAKKA_VERSION + "\n";
}

Result<Options> ParseOptions(const std::vector<std::string>& arguments, Options base) {
  Options o = std::move(base);
  auto fail = [](std::string message) { return Result<Options>(Failure{0, std::move(message)}); };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    const OptionRow* row = FindOptionRow(arg);
    if (!row) return fail("unknown option " + QuotedText(arg) + " (see --help)");
    std::string value;
    // The next word is the value whatever it looks like, even "--help"; moving i past it keeps it
    // from being read as an option. A switch goes to its store function with an empty value.
    if (!row->placeholder.empty()) {
      if (i + 1 >= arguments.size()) return fail(std::string(row->missing));
      value = arguments[++i];
      if (row->refusesEmpty && value.empty()) return fail(std::string(row->missing));
    }
    std::string refusal = row->store(o, GivenValue{arg, value, false});
    if (!refusal.empty()) return fail(std::move(refusal));
  }
  // Must come before the checks below, which look at inputFile and headless: --timedemo with
  // --autoplay is refused by them, and --timedemo with --frames passes without --headless.
  if (!o.timedemoFile.empty()) {
    if (!o.inputFile.empty()) return fail("--timedemo plays its own script; leave out --input");
    o.inputFile = o.timedemoFile;
    o.headless = true;
  }
  if (o.dataGiven && o.userRecord) return fail("--data and --user-record both name the record");
  if (!o.configFile.empty() && o.noConfig) return fail("--config and --no-config disagree");
  if (o.autoplay && !o.inputFile.empty()) return fail("--autoplay and --input both want to play");
  if (!o.headless && o.frames > 0) return fail("--frames bounds a --headless run");
  if (!o.headless && o.clock) return fail("--clock sets the clock of a --headless run");
  return o;
}

}  // namespace purnakka
