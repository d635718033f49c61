#include "combat/shot_resolution.h"

#include "game/game.h"

namespace purnakka {

void ResolveShot(Game& /*game*/) {}

}  // namespace purnakka
