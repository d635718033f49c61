#pragma once

namespace purnakka {

struct Game;

// The screen before every boss fight.
void ShowBossIntro(Game& game);

}  // namespace purnakka
