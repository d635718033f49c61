#include "scenes/ending.h"

#include "game/game.h"

namespace purnakka {

void ShowEnding(Game& /*game*/) {}

}  // namespace purnakka
