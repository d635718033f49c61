#include "arena/villains.h"

#include "game/game.h"

namespace purnakka {

void UpdateVillain(Game& /*game*/, int /*slot*/) {}

}  // namespace purnakka
