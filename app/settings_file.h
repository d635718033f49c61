#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/options.h"

namespace purnakka {

// The settings file, purnakka.conf: what a player sets once (the window, the language, the
// speed, the keys and the controller's controls), as plain "name = value" lines with comments.
// The game writes it with every setting at its default the first time, reads it at every window
// start, and writes back what the player changed in play, keeping the rest of the file as it is.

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

// --- the file on disk (its path as UTF-8 text, as the program keeps paths)

// The settings file of a run: the one --config names; none with --no-config; else, for a plain
// window run, purnakka.conf in the user's settings folder. A run that replays, records, traces,
// hashes frames, takes screenshots or has no window uses none, so that it is the same run
// whatever a player has set.
std::string SettingsFileFor(const Options& options, const std::filesystem::path& folder);

// Reads the settings file over `into`, giving what to tell the player: "FILE:LINE: reason" for
// each line ignored, or why the file could not be read. A file that is not there yet is written
// with the defaults (its folder made), and `into` keeps them. The file is never changed for a
// bad line: the player mends it.
std::vector<std::string> LoadSettings(const std::string& path, Options& into);

// Writes the settings given into the file as the player has it now (read again under a lock, so
// that what another copy or the player changed meanwhile stays), atomically. Gives the one-line
// reason when it cannot, empty when written or when nothing changed.
std::string RememberSettings(const std::string& path,
                             const std::vector<std::pair<std::string, std::string>>& settings);

}  // namespace purnakka
