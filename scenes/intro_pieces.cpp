/*
 * Paints what both intro screens share, each call drawing straight into the current frame, so the
 * ground must come before the score and the digit it would cover.
 */
#include "scenes/intro_pieces.h"

#include <cmath>

#include "game/game.h"
#include "game/number_format.h"
#include "host_input/key_table.h"
#include "machine/float_math.h"
#include "machine/palette.h"

namespace purnakka {

void DrawIntroGround(Game& game) {
  game.platform.display().Box(0, 100, 319, 199, colour::kCyan);
}

void DrawScoreLine(Game& game) {
  if (!(game.state.score > 0)) return;
  PcDisplay& screen = game.platform.display();
  PrintPlaced(screen, Text(game.language, TextId::kIntroScore));
  screen.Print(FormatNumber(game.state.score));
  screen.Print(" ");
}

// At 45 degrees the digit is full width, about 10.8 both ways; at 90 its width is 0, edge-on; at
// 135 it is mirrored.
void DrawSpinningDigit(Game& game, int offset, float angle, const ColourMap* colours) {
  const float x = 30 * Cos(angle) + 160;
  const float y = 20 * Sin(2 * angle) + 100;
  const float pitchY = 4 * Sin(angle) + 8;
  const float pitchX = Sin(2 * angle) * pitchY;
  DrawPitchedSprite(game, offset, kCentred6x10, x, y, pitchX, pitchY, pitchX, pitchY, colours);
}

bool IntroSkipped(Game& game) {
  return game.platform.ReadKey() == kKeySpace;
}

}  // namespace purnakka
