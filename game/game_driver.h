#pragma once

namespace purnakka {

struct Game;

// The program's main routine: start-up, then title screen, game and bookkeeping forever. It ends
// only through the platform's program end (the title screen's exit key, a fatal error).
[[noreturn]] void RunProgram(Game& game);
// One game from the first level of startEpisode to the player's death or the third boss.
void PlayGame(Game& game);
// End-of-game bookkeeping: play time, accuracy, a new record, Data.dat.
void FinishGame(Game& game);
// The game-start part of the main cycle: possessions cleared, the clock noted, the password
// applied.
void StartGame(Game& game);

}  // namespace purnakka
