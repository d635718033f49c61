#include "scenes/ending.h"

#include "combat/shells_and_blood.h"
#include "game/frame_presenter.h"
#include "game/game.h"
#include "graphics/graphics_atlas.h"
#include "graphics/sprite_painter.h"
#include "scenes/outdoor_scene.h"

namespace purnakka {
namespace {

constexpr Caption kCaptions[] = {
    {101, 200, TextId::kEndingDeadUpper, TextId::kEndingDeadLower},
    {251, 350, TextId::kEndingQuestionUpper, TextId::kEndingQuestionLower},
    {401, 500, std::nullopt, TextId::kEndingAnswer},
};

constexpr int kDeadHeadSprite = kBossHeadSprite + 400;

// The dead boss's head drops in, bounces with dwindling hops that jolt the ground and comes to
// rest; while it moves it crushes every living villain it touches.
void UpdateHead(Game& game) {
  GameState& s = game.state;
  BounceBoss(game, [](Game& game) {
    GameState& s = game.state;
    s.bossDy = -s.bossDy * 0.7f;
    if (s.bossDy > -1) {
      s.bossDx = 0;
      s.bossDy = 0;
    } else {
      s.bossDx = game.platform.Random() * 12 - 6;
      s.shake += 5;
    }
  });
  DrawPitchedSprite(game, kDeadHeadSprite, kCentred10x10, s.bossX, s.bossY, s.bossSize, s.bossSize,
                    8, 8);
  for (int i = 0; i < kSceneVillains; ++i) {
    if (s.bossDy == 0 || !(s.enemyHealth[i] > 0)) continue;  // a head at rest crushes nothing
    const float x = s.enemyX[i];
    const float y = s.enemyY[i];
    const float reach = 10 * s.enemySize[i];
    if (x - reach < s.bossX && s.bossX < x + reach && y - reach < s.bossY && s.bossY < y + reach) {
      s.enemyHealth[i] = 0;
      s.enemyDy[i] = -10;
      SprayBlood(game, x, y);
    }
  }
  UpdateBlood(game);
}

}  // namespace

Task<> ShowEnding(Game& game) {
  GameState& s = game.state;
  PlaceSceneVillains(game);
  s.bossX = 160;
  s.bossY = -50;
  s.bossDx = 0;
  s.bossDy = 10;
  s.bossSize = 8;
  PlaceSceneTrees(game);
  ResetBlood(game);
  // Intentional: no key is read; the ending always runs its full length.
  for (float sceneFrame = 1; sceneFrame <= 600; sceneFrame += 1) {
    DrawSceneBackdrop(game);
    if (sceneFrame > 100) UpdateHead(game);
    UpdateSceneVillains(game);  // over the head and the blood
    // Intentional: no colour is set; the captions take the one in force.
    WriteCaption(game, kCaptions, sceneFrame);
    co_await PresentFrame(game);
  }
}

}  // namespace purnakka
