#pragma once

#include <optional>
#include <string>

#include "frontend/record_format.h"
#include "frontend/record_keeping.h"
#include "machine/task.h"

namespace purnakka {

struct Game;
struct PlatformSettings;

// The best result in Data.dat: read once at start-up, rewritten after every game.
Task<> ReadRecord(Game& game);
// Not while the autopilot plays. Under the record's lock the file is read again; when another
// copy of the game has written it meanwhile, the better best game of the two is kept whole and
// the minutes of the game just finished (`playMinutes`) are added to its total, and this copy
// goes on with that record.
Task<> WriteRecord(Game& game);
// At every title entry: a record whose check word or cheat marker fails gets a fixed name.
void VerifyRecord(Game& game);

}  // namespace purnakka
