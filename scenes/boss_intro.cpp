#include "scenes/boss_intro.h"

#include "game/game.h"

namespace purnakka {

void ShowBossIntro(Game& /*game*/) {}

}  // namespace purnakka
