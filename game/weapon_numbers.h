#pragma once

// The numbers the game state keeps for weapons and pickups, and the cooldown a weapon leaves.
namespace purnakka {

// GameState::weapon and firingWeapon. The order is the game's own: the uzi is 0.
namespace weapon {
inline constexpr float kUzi = 0;
inline constexpr float kRevolver = 1;
inline constexpr float kShotgun = 2;
inline constexpr float kGrenade = 3;
}  // namespace weapon

// GameState::pickupType; the pickup's picture is the same number along the pickup row.
namespace pickup {
inline constexpr float kNone = 0;
inline constexpr float kMedicine = 1;
inline constexpr float kGrenade = 2;
inline constexpr float kUzi = 3;
inline constexpr float kShotgun = 4;
}  // namespace pickup

// The frames a weapon holds the hand after firing; a shot is recognised by this fresh value.
inline constexpr float CooldownAfterFiring(float weapon) {
  return 15 * weapon + 5;
}

}  // namespace purnakka
