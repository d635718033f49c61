#include "frontend/prompts.h"

#include "game/game.h"

namespace purnakka {

void AskPassword(Game& /*game*/) {}

void AskName(Game& /*game*/) {}

}  // namespace purnakka
