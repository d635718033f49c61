#include "combat/keyboard_control.h"

#include "game/game.h"

namespace purnakka {

void HandleKeys(Game& /*game*/) {}

void WaitForPauseKey(Game& /*game*/) {}

}  // namespace purnakka
