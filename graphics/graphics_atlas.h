#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/game_state.h"

namespace purnakka {

struct Game;

// Offsets of the pictures in graphicsAtlas. A family's variant k lies at offset + k * stride.
// clang-format off
inline constexpr int kGunSprite = 0;          // 10x10, 3 variants (100): uzi, revolver, shotgun
inline constexpr int kEffectSprite = 300;     // 10x10
inline constexpr int kFireballSprite = 400;   // 10x10
inline constexpr int kShellSprite = 500;      // 6x6
inline constexpr int kVillainSprite = 536;    // 10x10, 4 types (500) x 5 frames (100)
inline constexpr int kPlantSprite = 2536;     // 10x10, 3 variants (100): bush, tree, bare tree
inline constexpr int kRockSprite = 2836;      // 10x5
inline constexpr int kDigitSprite = 2886;     // 6x10, digits 1..9 (60)
inline constexpr int kLevelWordSprite = 3426;  // 28x10, "TASO"
inline constexpr int kTitleTopSprite = 3706;     // 57x8
inline constexpr int kTitleMiddleSprite = 4162;  // 14x8
inline constexpr int kTitleBottomSprite = 4274;  // 57x8
inline constexpr int kPickupSprite = 4730;  // 6x6, kinds 1..4 (36), addressed as 4694 + 36 * kind
inline constexpr int kPickupBase = 4694;
inline constexpr int kBossBodySprite = 4874;  // 10x10, 5 frames (100)
inline constexpr int kBossHeadSprite = 5374;  // 10x10, 5 frames (100)
inline constexpr int kBossNameSprite = 5874;  // 54x10, "Vompanen"
// clang-format on

inline constexpr std::uint8_t kTransparent = 16;

// One picture of the atlas as its layout names it, for the sheet and the layout checks.
struct AtlasPicture {
  std::string_view name;
  int offset;
  int width;
  int height;
};

// Every picture and variant of the atlas, in atlas order.
std::span<const AtlasPicture> AtlasPictures();

// The built-in colour values, in index order.
const std::array<std::uint8_t, kAtlasSize>& BuiltInAtlas();

// Copies the built-in pictures into graphicsAtlas, works out where their opaque runs lie and
// scatters the rain dots.
void LoadGraphics(Game& game);

}  // namespace purnakka
