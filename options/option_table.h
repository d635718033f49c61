#pragma once

#include <span>
#include <string>
#include <string_view>

#include "options/options.h"

namespace purnakka {

// One option of the command line: what --help, the README and the manual page say of it, and
// how the parser takes it. Add an option by adding a row (and its field in Options).
struct OptionRow {
  std::string_view name;              // "--scale"
  std::string_view placeholder = {};  // "N"; empty for a switch that takes no value
  std::string_view section = {};      // the heading it is listed under in --help; empty: none
  std::string_view description;       // one line
  // The refusal when the value is missing (or empty, where refusesEmpty).
  std::string_view missing = {};
  bool refusesEmpty = false;
  // Stores the value (ignored by a switch); gives the refusal, or an empty text when taken.
  std::string (*store)(Options& options, const std::string& value) = nullptr;
  std::string_view alias = {};  // a second spelling, not listed in --help
};

// Every option, in the order of --help.
std::span<const OptionRow> OptionRows();

// The row named by a command-line word (its name or alias); null for none.
const OptionRow* FindOptionRow(std::string_view word);

// "--scale N", as --help and the README write the option.
std::string OptionSynopsis(const OptionRow& row);

}  // namespace purnakka
