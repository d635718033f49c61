#pragma once

#include <string_view>

namespace purnakka {

// What --help (and the manual page, drawn from the same table) says that differs from host to
// host, in the host's own words (options/help_words_posix.cpp, _windows.cpp): where the player's
// settings and record are by default, and where the rest is told.
struct HelpWords {
  std::string_view config;      // the description of --config
  std::string_view data;        // of --data
  std::string_view userRecord;  // of --user-record
  std::string_view settings;    // the closing note on the settings file
};

// Constant, so that the option table may take its words while the program starts.
extern constinit const HelpWords kHelpWords;

}  // namespace purnakka
