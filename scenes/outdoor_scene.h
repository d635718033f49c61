#pragma once

#include <optional>
#include <span>

#include "game/text_catalogue.h"

namespace purnakka {

struct Game;

// The outdoor scene that the opening story and the ending share: three villains of the first
// kind hopping on the ground, three trees, and a horizon that the shake jolts. The scenes borrow
// the game's villain slots, scenery items 3 to 5 and `shake` as their own actors.

inline constexpr int kSceneVillains = 3;
inline constexpr float kSceneGroundY = 150;

// Villain slots 0 to 2 standing still on the ground at random places.
void PlaceSceneVillains(Game& game);
// Scenery items 3 to 5 as trees of random place and size.
void PlaceSceneTrees(Game& game);
// Sky, middle band, ground and trees around this frame's horizon; the shake decays by one.
void DrawSceneBackdrop(Game& game);
// Moves, animates and paints villain slots 0 to 2; the living hop again at every landing.
void UpdateSceneVillains(Game& game);
// The walls at x 0 and 319: the position stops there and the sideways speed turns round.
void StopAtWalls(float& x, float& dx);
// One frame of the boss (or his head) under gravity over the ground at y = 130: `landed` sets
// the rebound when he touches it, before the walls stop him.
void BounceBoss(Game& game, void (*landed)(Game& game));

// Two caption lines shown from frame `first` to frame `last`, both included. A line without
// text is left out.
struct Caption {
  float first, last;
  std::optional<TextId> upper;
  std::optional<TextId> lower;
};

// Writes the caption whose range holds the frame, if any, in the text colour in force.
void WriteCaption(Game& game, std::span<const Caption> captions, float sceneFrame);

}  // namespace purnakka
