#include "frontend/title_screen.h"

#include "game/game.h"

namespace purnakka {

void ShowTitleScreen(Game& /*game*/) {}

void DrawTitleArt(Game& /*game*/) {}

std::optional<std::string> LevelTextFor(float /*energy*/, float /*episode*/, float /*level*/,
                                        float /*health*/) {
  return std::nullopt;
}

}  // namespace purnakka
