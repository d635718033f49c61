#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "options/options.h"

namespace purnakka {

// The text of the settings file, purnakka.conf (options/settings_file.h keeps it on disk): what a
// player sets once (the window, the language, the speed, the keys and the controller's
// controls), as plain "name = value" lines with comments.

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

// The file the game writes the first time: every setting at its default, each with a comment.
std::string DefaultSettingsText();

// The text with these settings given these values: the line the reader takes for each name
// (its first good one) gets the new value, its comment, spacing and place kept; a name the text
// has no good line for is added at the end. Every other line (comments, unknown and bad lines
// included) stays byte for byte.
std::string WithSettings(std::string_view text,
                         const std::vector<std::pair<std::string, std::string>>& settings);

// "WIDTHxHEIGHT" and "yes"/"no" as the file writes them.
std::string WindowSizeValue(int width, int height);
std::string YesNo(bool value);

}  // namespace purnakka
