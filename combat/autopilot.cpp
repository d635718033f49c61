#include "combat/autopilot.h"

#include "game/game_state.h"

namespace purnakka {

void Autopilot::Pump(long /*frame*/, bool /*waiting*/, std::vector<InputEvent>& /*events*/) {}

}  // namespace purnakka
