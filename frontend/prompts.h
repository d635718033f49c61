#pragma once

#include "machine/task.h"

namespace purnakka {

struct Game;

// The two typed-text prompts, drawn on the page on view.
// Sets passwordText.
Task<> AskPassword(Game& game);
// Sets bestName.
Task<> AskName(Game& game);

}  // namespace purnakka
