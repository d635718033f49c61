#include "scenes/boss_intro.h"

#include <cmath>

#include "game/frame_presenter.h"
#include "game/game.h"
#include "graphics/graphics_atlas.h"
#include "graphics/sprite_painter.h"
#include "machine/float_math.h"
#include "machine/palette.h"
#include "machine/rounding.h"
#include "scenes/intro_pieces.h"

namespace purnakka {
namespace {

// The episode's number turns light cyan here; its shadow stays black.
constexpr ColourMap kBossDigitColours = ColourMap().Replace(colour::kLightRed, colour::kLightCyan);

}  // namespace

Task<> ShowBossIntro(Game& game) {
  GameState& s = game.state;
  const int digit = kDigitSprite + 60 * RoundHalfEven(s.episode);
  for (float sceneFrame = 0; sceneFrame <= 360; sceneFrame += 4) {
    const float a = sceneFrame * s.degToRad;
    DrawIntroGround(game);
    DrawScoreLine(game);
    // At its widest the banner runs past both edges of the screen and is clipped.
    const float nameX = Sin(a) + 5;
    const float nameY = Cos(a) + 5;
    DrawPitchedSprite(game, kBossNameSprite, kCentred54x10, 160, 100, nameX, nameY, nameX, nameY);
    DrawSpinningDigit(game, digit, a, &kBossDigitColours);
    if (IntroSkipped(game)) co_return;  // the frame just drawn is never shown
    co_await PresentFrame(game);
  }
}

}  // namespace purnakka
