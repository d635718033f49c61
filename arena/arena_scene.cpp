#include "arena/arena_scene.h"

#include "game/game.h"

namespace purnakka {

void DrawArena(Game& /*game*/) {}

void AdvanceScenery(Game& /*game*/, int /*item*/, float /*spread*/, float /*growth*/, float /*limit*/) {}

}  // namespace purnakka
