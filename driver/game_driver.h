#pragma once

#include "machine/task.h"

namespace purnakka {

struct Game;
struct GameState;

// The program's main routine: start-up, then title screen, game and bookkeeping forever. It ends
// only through the platform's program end (the title screen's exit key, a fatal error).
Task<> RunProgram(Game& game);
// One game from the first level of startEpisode to the player's death or the third boss.
Task<> PlayGame(Game& game);
// One frame of a level or a boss fight up to the page flip, in drawing order.
Task<> DrawLevelFrame(Game& game);
Task<> DrawBossFrame(Game& game);
// End-of-game bookkeeping: play time, accuracy, a new record, Data.dat.
Task<> FinishGame(Game& game);
// The game-start part of the main cycle: possessions cleared, the clock noted, the password
// applied.
void StartGame(Game& game);
// The password typed on the title screen, in capitals, acting for the game that follows.
void ApplyPassword(GameState& state);
// The health added after a won level, capped at 10 (20 with the cheat bonus).
void AddLevelBonus(GameState& state);

}  // namespace purnakka
