#pragma once

#include <array>
#include <string_view>

// Rules that more than one part of the game reads: the level codes, the health limits and the
// villain kinds.
namespace purnakka {

// The passwords that start a game at a later episode; the level intro of that episode's first
// level shows its code (row 3, at this column) once the player has points.
struct LevelCode {
  std::string_view word;  // as typed, in capitals
  float episode;          // GameState::startEpisode
  bool givesUzi;
  int introColumn;
};
inline constexpr std::array<LevelCode, 2> kLevelCodes{{
    {"KUUSIPUTO", 1, false, 17},
    {"RANTAPA", 2, true, 18},
}};

// Health at the start of an episode is the base plus the cheat bonus; medicine and the level
// bonus never lift it past the limit: 10, or 20 with the cheat bonus.
inline constexpr float kBaseHealth = 10;
inline constexpr float kCheatBonus = 10;  // GameState::cheatBonus after the cheat password
inline constexpr float kHealthLimit = 10;
inline constexpr float kCheatHealthLimit = 20;

// GameState::enemyType; the villain's pictures are this many rows of 500 along the atlas.
namespace villain {
inline constexpr float kNosso = 0;
inline constexpr float kKoipi = 1;  // comes on about twice as fast
inline constexpr float kPala = 2;   // takes six hits
inline constexpr float kPepe = 3;   // throws fireballs
inline constexpr int kKinds = 4;

// The hop of a villain, in a level and in the outdoor scenes alike: every frame it falls faster
// by kGravity; landing, it draws its new speeds, sideways first, then up. The sideways speed
// reaches `reach` either way (in a level 4, and 2 more for each level after the first).
inline constexpr float kGravity = 1;
inline float HopSideways(float random, float reach) {
  return random * (2 * reach) - reach;
}
inline float HopUp(float random) {
  return -6 - random * 10;
}
}  // namespace villain

}  // namespace purnakka
