#pragma once

namespace purnakka {

struct Game;

// The uzi shell and the twenty blood droplets.
// All twenty droplets start again at the point.
void SprayBlood(Game& game, float x, float y);
// All droplets out of sight.
void ResetBlood(Game& game);
// Moves and draws the droplets.
void UpdateBlood(Game& game);
// Moves and draws the shell.
void UpdateShell(Game& game);

}  // namespace purnakka
