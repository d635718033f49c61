#pragma once

#include <optional>
#include <string>

namespace purnakka {

struct Game;

// The best result in Data.dat: read once at start-up, rewritten after every game.
void ReadRecord(Game& game);
void WriteRecord(Game& game);  // not while the autopilot plays
// At every title entry: a record whose check word or cheat marker fails gets a fixed name.
void VerifyRecord(Game& game);
// The verification word of the score band that holds the score, or nothing.
std::optional<std::string> CheckWordFor(float score);

}  // namespace purnakka
