#pragma once

namespace purnakka {

struct Game;

// Health, grenades, weapons owned, villains left and the boss bar, over the frame.
void DrawStatus(Game& game);

}  // namespace purnakka
