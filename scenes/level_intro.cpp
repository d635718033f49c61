#include "scenes/level_intro.h"

#include <cmath>

#include "game/frame_presenter.h"
#include "game/game.h"
#include "game/game_rules.h"
#include "graphics/graphics_atlas.h"
#include "graphics/sprite_painter.h"
#include "machine/float_math.h"
#include "machine/palette.h"
#include "machine/rounding.h"
#include "scenes/intro_pieces.h"

namespace purnakka {
namespace {

constexpr int kFarItems = 3;  // rocks: items 0 to 2, the plants after them

// The password that starts a new game at this episode, shown at its first level once the player
// has points.
void DrawPassword(Game& game) {
  const GameState& s = game.state;
  if (!(s.score > 0 && s.level == 0)) return;
  PcDisplay& screen = game.platform.display();
  for (const LevelCode& code : kLevelCodes) {
    if (s.episode != code.episode) continue;
    screen.SetColour(colour::kLightRed);
    screen.Locate(3, code.introColumn);
    screen.Print(code.word);
  }
  // Intentional: light red stays in force after this screen (the next texts inherit it).
}

// Paints one scenery item on the line y = 100 and slides it left, re-entering at the right.
void SlideItem(Game& game, int item, int offset, SpriteWindow window, float speed) {
  GameState& s = game.state;
  DrawSprite(game, offset, window, s.sceneryX[item] + 160, 100, s.scenerySize[item]);
  s.sceneryX[item] -= speed * s.scenerySize[item];
  if (s.sceneryX[item] < -160) s.sceneryX[item] += 320;
}

}  // namespace

Task<> ShowLevelIntro(Game& game) {
  GameState& s = game.state;
  const int plant = kPlantSprite + 100 * RoundHalfEven(s.level);
  const int digit = kDigitSprite + 60 * RoundHalfEven(3 * s.episode + s.level);
  for (float sceneFrame = 0; sceneFrame <= 720; sceneFrame += 4) {
    const float a = sceneFrame * s.degToRad;
    DrawIntroGround(game);
    DrawScoreLine(game);
    DrawPassword(game);
    for (int i = 0; i < kFarItems; ++i)
      SlideItem(game, i, kRockSprite, kStanding10x5, 0.4f);
    for (int i = kFarItems; i < kSceneryItems; ++i)
      SlideItem(game, i, plant, kCentred10x10, 2);
    const float wordX = 2 * Sin(a) + 6;
    const float wordY = 2 * Cos(a) + 6;
    DrawPitchedSprite(game, kLevelWordSprite, kCentred28x10, 160, 100, wordX, wordY, wordX, wordY);
    DrawSpinningDigit(game, digit, a);
    if (IntroSkipped(game)) co_return;  // the frame just drawn is never shown
    co_await PresentFrame(game);
  }
}

}  // namespace purnakka
