#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "options/options.h"

namespace purnakka {

// The settings file's text read into Options (options/settings_file.h keeps the file on disk).

// One line the game could not use, and why. The line is ignored; the rest of the file is used.
struct SettingsProblem {
  int line = 0;  // from 1
  std::string reason;
};

// The file's text read over `into` (the defaults, as a rule): every line it can use sets its
// field, the other lines are told. A line is refused for an unknown name, a bad value, a name
// set already, or a key (or pad control) that another action has: the actions the file leaves
// out keep their own keys, and an action whose line is refused keeps those of its own that no
// other took.
std::vector<SettingsProblem> ReadSettings(std::string_view text, Options& into);

}  // namespace purnakka
