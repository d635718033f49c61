#pragma once

#include <optional>

#include "game/text_catalogue.h"

#include "machine/task.h"

namespace purnakka {

struct Game;

// The title screen before every game: returns when a game is to start.
Task<> ShowTitleScreen(Game& game);
// One frame of the title artwork; advances titleZoom.
void DrawTitleArt(Game& game);
// Where a game ended, as the statistics page names it, or nothing.
std::optional<TextId> LevelTextFor(float energy, float episode, float level, float health);

}  // namespace purnakka
