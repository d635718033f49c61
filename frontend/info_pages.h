#pragma once

namespace purnakka {

struct Game;

// The key list, the cast and the statistics pages of the title screen.
void ShowKeyPage(Game& game);
void ShowCastPage(Game& game);
void ShowStatsPage(Game& game);

}  // namespace purnakka
