#include "scenes/opening_story.h"

#include "game/game.h"

namespace purnakka {

void ShowOpeningStory(Game& /*game*/) {}

}  // namespace purnakka
