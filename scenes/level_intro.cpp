#include "scenes/level_intro.h"

#include "game/game.h"

namespace purnakka {

void ShowLevelIntro(Game& /*game*/) {}

}  // namespace purnakka
