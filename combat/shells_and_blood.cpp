#include "combat/shells_and_blood.h"

#include "game/game.h"

namespace purnakka {

void SprayBlood(Game& /*game*/, float /*x*/, float /*y*/) {}

void ResetBlood(Game& /*game*/) {}

void UpdateBlood(Game& /*game*/) {}

void UpdateShell(Game& /*game*/) {}

}  // namespace purnakka
