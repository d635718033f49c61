#pragma once

namespace purnakka {

struct Game;

// The two typed-text prompts, drawn on the page on view.
// Sets passwordText.
void AskPassword(Game& game);
// Sets bestName.
void AskName(Game& game);

}  // namespace purnakka
