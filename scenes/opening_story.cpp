#include "scenes/opening_story.h"

#include "combat/shells_and_blood.h"
#include "game/frame_presenter.h"
#include "game/game.h"
#include "graphics/graphics_atlas.h"
#include "graphics/sprite_painter.h"
#include "host_input/key_table.h"
#include "machine/palette.h"
#include "machine/rounding.h"
#include "scenes/outdoor_scene.h"

namespace purnakka {
namespace {

constexpr Caption kCaptions[] = {
    {101, 200, TextId::kStoryArrivalUpper, TextId::kStoryArrivalLower},
    {251, 350, TextId::kStoryGadgetUpper, TextId::kStoryGadgetLower},
    {401, 500, TextId::kStoryCallUpper, TextId::kStoryCallLower},
};

// The boss's cells are always 9 x 9 pixels; their distance is his stretch.
constexpr float kBossCellExtent = 8;

// The maker's two lines on black for 200 frames, or until Escape. Leaves the text colour white.
Task<> ShowBanner(Game& game) {
  PcDisplay& screen = game.platform.display();
  for (float sceneFrame = 1; sceneFrame <= 200; sceneFrame += 1) {
    screen.SetColour(colour::kLightRed);
    PrintPlaced(screen, Text(game.language, TextId::kBannerMaker));
    screen.SetColour(colour::kWhite);
    PrintPlaced(screen, Text(game.language, TextId::kBannerPresents));
    if (game.platform.ReadKey() == kKeyEscape) co_return;  // the frame just drawn is not shown
    co_await PresentFrame(game);
  }
}

struct BossStretch {
  float pitchX = 8;
  float pitchY = 20;
};

// The boss falls from the sky, hops about and shakes the ground at every landing; his stretch
// first shrinks towards his true height, then pulls him apart sideways.
void UpdateStoryBoss(Game& game, BossStretch& stretch, float sceneFrame) {
  GameState& s = game.state;
  BounceBoss(game, [](Game& game) {
    GameState& s = game.state;
    s.bossDx = game.platform.Random() * 8 - 4;
    s.bossDy = -6 - game.platform.Random() * 10;
    s.shake += 5;
  });
  s.bossFrame += 0.25f;
  if (s.bossFrame >= 4) s.bossFrame = 0;
  if (stretch.pitchY > 8) stretch.pitchY -= 1;
  if (sceneFrame > 250) stretch.pitchX += 1;
  const int frame = 100 * FloorToInt(s.bossFrame);
  DrawPitchedSprite(game, kBossBodySprite + frame, kCentred10x10, s.bossX, s.bossY, stretch.pitchX,
                    stretch.pitchY, kBossCellExtent, kBossCellExtent);
  s.bossHeadX = s.bossX;
  s.bossHeadY = s.bossY - 7 * stretch.pitchY;
  DrawPitchedSprite(game, kBossHeadSprite + frame, kCentred10x10, s.bossHeadX, s.bossHeadY,
                    stretch.pitchX, stretch.pitchY, kBossCellExtent, kBossCellExtent);
}

// Villain 0 kills the other two when he comes close to them.
void KillNearVillains(Game& game) {
  GameState& s = game.state;
  const float x0 = s.enemyX[0];
  const float y0 = s.enemyY[0];
  for (int i = 1; i < kSceneVillains; ++i) {
    if (!(s.enemyHealth[i] > 0)) continue;
    const float x = s.enemyX[i];
    const float y = s.enemyY[i];
    const float reach = 8 * s.enemySize[i];
    if (x - reach < x0 && x0 < x + reach && y - reach < y0 && y0 < y + reach) {
      s.enemyHealth[i] = 0;
      s.enemyDy[i] = -10;  // thrown up, keeping its sideways speed until it lands
      SprayBlood(game, x, y);
    }
  }
  UpdateBlood(game);
}

Task<> ShowStory(Game& game) {
  GameState& s = game.state;
  PlaceSceneVillains(game);
  s.bossX = 160;
  s.bossY = 0;
  s.bossDx = 0;
  s.bossDy = 0;
  s.bossFrame = 0;
  BossStretch stretch;
  PlaceSceneTrees(game);
  ResetBlood(game);
  for (float sceneFrame = 1; sceneFrame <= 600; sceneFrame += 1) {
    DrawSceneBackdrop(game);
    if (50 < sceneFrame && sceneFrame < 271) UpdateStoryBoss(game, stretch, sceneFrame);
    UpdateSceneVillains(game);
    if (sceneFrame > 300) KillNearVillains(game);
    WriteCaption(game, kCaptions, sceneFrame);
    if (game.platform.ReadKey() == kKeyEscape) co_return;  // the frame just drawn is not shown
    co_await PresentFrame(game);
  }
}

}  // namespace

Task<> ShowOpeningStory(Game& game) {
  co_await ShowBanner(game);
  co_await ShowStory(game);
}

}  // namespace purnakka
