#include "combat/pickups.h"

#include "game/game.h"

namespace purnakka {

void DropPickup(Game& /*game*/, float /*x*/, float /*y*/) {}

void UpdatePickup(Game& /*game*/) {}

}  // namespace purnakka
