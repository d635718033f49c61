#pragma once

namespace purnakka {

struct Game;
class PcDisplay;

// The boss fight.
// Sky and rocks, behind the boss. Out of line, like DrawArena and DrawBossGround.
[[gnu::noinline]] void DrawBossSky(Game& game);
// Moves, grows, strikes and draws the boss and its head.
void UpdateBoss(Game& game);
// Ground and plants, over the boss's lower part.
[[gnu::noinline]] void DrawBossGround(Game& game);
// The red sky bands down to the horizon, and the ground below it.
void DrawBossSkyBands(PcDisplay& screen, float horizonY);
void DrawBossGroundBand(PcDisplay& screen, float horizonY);
// The boss's body at (x, y) in the picture of `frame` and the episode's colours, then his head.
struct BossFigure {
  float frame, x, y, size;
  float headX, headY, headSize;
  float episode;
};
void DrawBossFigure(Game& game, const BossFigure& boss);
// Throws, grows and draws one of the boss's fireballs.
void UpdateBossProjectile(Game& game, int slot);

}  // namespace purnakka
