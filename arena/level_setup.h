#pragma once

namespace purnakka {

struct Game;

// The arena's starting state, before every level and boss fight.
void SetUpLevel(Game& game);

}  // namespace purnakka
