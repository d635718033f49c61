#pragma once

namespace purnakka {

struct Game;

// The scene after a won game.
void ShowEnding(Game& game);

}  // namespace purnakka
