#include "arena/level_setup.h"

#include "game/game.h"

namespace purnakka {

void SetUpLevel(Game& /*game*/) {}

}  // namespace purnakka
