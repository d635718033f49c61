#pragma once

#include <span>
#include <string>
#include <string_view>

#include "options/options.h"

namespace purnakka {

// A value as a player gave it, and where: on the command line (a switch gives none) or in the
// settings file, under the name written there ("--scale", or "scale" in the file).
struct GivenValue {
  std::string_view name;
  const std::string& value;
  bool inFile = false;
};

// One setting of the program, wherever a player gives it: the command line's option (what
// --help, the README and the manual page say of it, and how the parser takes it), the settings
// file's line (its name, the comment above it and its default in the file the game writes), or
// both, stored into the same field of Options by the same rule. Add a setting by adding a row
// (and its field in Options).
struct OptionRow {
  std::string_view name = {};         // "--scale"; empty for a setting of the file alone
  std::string_view placeholder = {};  // "N"; empty for a switch that takes no value
  std::string_view section = {};      // the heading it is listed under in --help; empty: none
  std::string_view description = {};  // one line
  // The refusal when the value is missing (or empty, where refusesEmpty).
  std::string_view missing = {};
  bool refusesEmpty = false;
  // Stores the value; gives the refusal (the name as the player wrote it, the value quoted),
  // or an empty text when taken.
  std::string (*store)(Options& options, const GivenValue& given) = nullptr;
  std::string_view alias = {};  // a second spelling, not listed in --help
  // The settings file's line: its name (empty for an option of the command line alone), the
  // comment above it in the file the game writes, and its default as written there.
  std::string_view key = {};
  std::string_view comment = {};
  std::string_view fileDefault = {};
  // A run given this option opens no window, so someone reads its standard error.
  bool windowless = false;
};

// Every setting, in the order of --help (and of the file the game writes).
std::span<const OptionRow> OptionRows();

// The row named by a command-line word (its name or alias); null for none.
const OptionRow* FindOptionRow(std::string_view word);

// The row of a settings file's line; null for none.
const OptionRow* FindSettingRow(std::string_view key);

// "--scale N", as --help and the README write the option.
std::string OptionSynopsis(const OptionRow& row);

}  // namespace purnakka
