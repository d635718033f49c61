#pragma once

#include "graphics/sprite_painter.h"

namespace purnakka {

struct Game;

// What the level intro and the boss intro have in common.

// The cyan lower half; the upper half stays as the page was cleared.
void DrawIntroGround(Game& game);
// " Pisteet -" and the score at row 23, column 3, in the text colour in force; nothing before
// the first points.
void DrawScoreLine(Game& game);
// A digit picture on its figure-of-eight around the centre, turning about its vertical axis:
// `angle` in radians, a negative width mirrors it.
void DrawSpinningDigit(Game& game, int offset, float angle, const ColourMap* colours = nullptr);
// True when the key read ends an intro (space); every other key is dropped.
bool IntroSkipped(Game& game);

}  // namespace purnakka
