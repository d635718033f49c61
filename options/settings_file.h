#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "options/options.h"
#include "options/settings_reader.h"
#include "options/settings_writer.h"

namespace purnakka {

// The settings file on disk, its path as UTF-8 text as the program keeps paths. The game writes
// it with every setting at its default the first time, reads it at every window start, and
// writes back what the player changed in play, keeping the rest of the file as it is.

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
