#pragma once

namespace purnakka {

struct Game;

// The screen before every level.
void ShowLevelIntro(Game& game);

}  // namespace purnakka
