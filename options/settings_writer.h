#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace purnakka {

// The settings file's text as the game writes it (options/settings_file.h keeps the file on
// disk).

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
