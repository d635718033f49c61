#pragma once

namespace purnakka {

struct Game;

// The boss fight.
// Sky and rocks, behind the boss.
void DrawBossSky(Game& game);
// Moves, grows, strikes and draws the boss and its head.
void UpdateBoss(Game& game);
// Ground and plants, over the boss's lower part.
void DrawBossGround(Game& game);
// Throws, grows and draws one of the boss's fireballs.
void UpdateBossProjectile(Game& game, int slot);

}  // namespace purnakka
