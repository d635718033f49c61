#pragma once

#include <optional>
#include <string>

#include "game/game_state.h"
#include "game/text_catalogue.h"
#include "graphics/opaque_runs.h"
#include "platform/platform.h"

namespace purnakka {

// The context every routine of the game works through: the one game state and the machine.
struct Game {
  explicit Game(Platform& machine) : platform(machine) {}

  GameState state;
  Platform& platform;
  // The language of the texts on screen; it changes nothing else.
  Language language = Language::kFinnish;
  // The boss fight's horizon, chosen by DrawBossSky and used by DrawBossGround in the same frame.
  float bossHorizonY = 0;
  // Where the atlas's opaque cells lie, for the painter.
  OpaqueRuns atlasRuns;
  // The record file's bytes as this copy last read or wrote them: a write that finds others
  // there knows that another copy has written meanwhile, and merges.
  std::optional<std::string> recordBytes;
};

}  // namespace purnakka
