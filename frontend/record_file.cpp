#include "frontend/record_file.h"

#include "game/game.h"

namespace purnakka {

void ReadRecord(Game& /*game*/) {}

void WriteRecord(Game& /*game*/) {}

void VerifyRecord(Game& /*game*/) {}

std::optional<std::string> CheckWordFor(float /*score*/) { return std::nullopt; }

}  // namespace purnakka
