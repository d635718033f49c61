#include "combat/status_display.h"

#include "game/game.h"

namespace purnakka {

void DrawStatus(Game& /*game*/) {}

}  // namespace purnakka
