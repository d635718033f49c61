#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace purnakka {

inline constexpr int kVillainSlots = 3;
inline constexpr int kBloodDroplets = 20;
inline constexpr int kSceneryItems = 8;
inline constexpr int kRainDrops = 100;
inline constexpr int kAtlasSize = 6414;

// The one record of every value of the game that outlives a routine call. Every number is a
// single-precision float, counts, flags and indices too; texts are code-page-437 bytes. When the
// program starts every number is 0 and every text is empty; start-up and the record file give
// the others their start values.
struct GameState {
  // --- Program and display
  float degToRad = 0;          // 0.01745 from start-up
  float shownPage = 0;         // page on view; drawing goes to 1 - shownPage
  float speedCalibration = 0;  // 0.05 per calibration pass
  std::array<std::uint8_t, kAtlasSize> graphicsAtlas{};  // colour values 0..16, 16 transparent

  // --- Best-result record, in the order of Data.dat
  std::string bestName;
  float bestScore = 0;
  float bestBossEnergy = 0;
  float bestEpisode = 0;
  float bestLevel = 0;
  float bestHealth = 0;
  float bestAccuracy = 0;
  float bestPlayMinutes = 0;
  float totalPlayMinutes = 0;
  std::string bestCheckWord;
  float bestCheatBonus = 0;

  // --- Settings and the game in play
  float difficulty = 0;  // 0..3, 1 from start-up
  float score = 0;
  float shotsFired = 0;
  float shotsHit = 0;
  float accuracyPercent = 0;
  float playMinutes = 0;
  float startEpisode = 0;
  std::string passwordText;
  std::string passwordUpper;
  float cheatBonus = 0;  // 0 or 10
  float hasUzi = 0;
  float hasShotgun = 0;
  float grenades = 0;
  float gameStartTime = 0;  // seconds since midnight
  float gameEndTime = 0;
  float health = 0;  // 0 or less: the player is dead
  float enemiesLeft = 0;
  float episode = 0;  // 0..2 in play, 3 after a won game
  float level = 0;    // 0..2 in play, 3 in a boss fight and after a won episode
  float slot = 0;     // the villain slot being worked on
  float bossEnergy = 0;

  // --- Player, weapon and effects
  std::string keyText;  // the key read this frame
  float aimX = 0, aimY = 0;
  float aimDx = 0, aimDy = 0;
  float weapon = 0;        // chosen: 0 uzi, 1 revolver, 2 shotgun, 3 grenade
  float firingWeapon = 0;  // in hand
  float fireCooldown = 0;
  float shotX = 0, shotY = 0;
  float muzzleX = 0, muzzleY = 0;
  float shake = 0;
  float gunX = 0, gunY = 0;
  float gunDx = 0, gunDy = 0;
  float shellX = 0, shellY = 0, shellDx = 0, shellDy = 0;  // shellY >= 200: no shell
  std::array<float, kBloodDroplets> bloodX{}, bloodY{}, bloodDx{}, bloodDy{};

  // --- Villains, boss and pickup
  std::array<float, kVillainSlots> enemyX{}, enemyY{}, enemyDx{}, enemyDy{};
  std::array<float, kVillainSlots> enemySize{};
  std::array<float, kVillainSlots> enemyFrame{};  // 0..<4 hopping, 4 dying
  std::array<float, kVillainSlots> enemyType{};
  std::array<float, kVillainSlots> enemyHealth{};
  std::array<float, kVillainSlots> projectileActive{};
  std::array<float, kVillainSlots> projectileX{}, projectileY{}, projectileSize{};
  float bossX = 0, bossY = 0;
  float bossDx = 0, bossDy = 0;
  float bossSize = 0;
  float bossFrame = 0;
  float bossHeadX = 0, bossHeadY = 0, bossHeadSize = 0;
  float bossHeadDx = 0, bossHeadDy = 0;
  float pickupType = 0;  // 0 none, 1 medicine, 2 grenade, 3 uzi, 4 shotgun
  float pickupX = 0, pickupY = 0, pickupDx = 0, pickupDy = 0;

  // --- Scenery
  std::array<float, kSceneryItems> sceneryX{}, scenerySize{};
  std::array<float, kRainDrops> rainX{}, rainY{};

  // --- Front end, carried between title-screen frames
  std::string lastLevelText;
  std::string bestLevelText;
  float titleTimer = 0;
  float titleZoom = 0;
  float castAnimFrame = 0;
};

}  // namespace purnakka
