#pragma once

namespace purnakka {

struct Game;

// The maker's banner and the story, once at start-up.
void ShowOpeningStory(Game& game);

}  // namespace purnakka
