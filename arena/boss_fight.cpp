#include "arena/boss_fight.h"

#include "game/game.h"

namespace purnakka {

void DrawBossSky(Game& /*game*/) {}

void UpdateBoss(Game& /*game*/) {}

void DrawBossGround(Game& /*game*/) {}

void UpdateBossProjectile(Game& /*game*/, int /*slot*/) {}

}  // namespace purnakka
