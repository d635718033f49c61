#include "frontend/info_pages.h"

#include "game/game.h"

namespace purnakka {

void ShowKeyPage(Game& /*game*/) {}

void ShowCastPage(Game& /*game*/) {}

void ShowStatsPage(Game& /*game*/) {}

}  // namespace purnakka
