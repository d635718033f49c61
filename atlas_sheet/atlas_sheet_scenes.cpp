/*
 * Paints the sample screens that end the atlas sheet, calling the game's own drawing code. Each
 * scene function builds a fresh SceneMachine, draws a backdrop, puts sprites over it and hands the
 * finished page to Take with a caption. As no machine is shared, a scene's state and page choice
 * cannot leak into the next one. Nothing waits or reads input here; the scenes set the few values
 * they need and call the painters directly. Captions are written by hand, so they must be changed
 * along with the sizes and positions they describe.
 */
#include "atlas_sheet/atlas_sheet_scenes.h"

#include <cmath>

#include "arena/arena_scene.h"
#include "arena/boss_fight.h"
#include "backends/headless/headless_backend.h"
#include "frontend/info_pages.h"
#include "frontend/title_screen.h"
#include "game/game.h"
#include "game/game_rules.h"
#include "graphics/graphics_atlas.h"
#include "graphics/sprite_painter.h"
#include "machine/palette.h"
#include "platform/platform.h"
#include "scenes/intro_pieces.h"

namespace purnakka {
namespace {

// The game on a machine of its own, with the built-in atlas loaded.
struct SceneMachine {
  SceneMachine() : platform(backend), game(platform) { game.state.graphicsAtlas = BuiltInAtlas(); }
  PcDisplay& screen() { return platform.display(); }

  // The order matters: members are built from top to bottom, the platform needs the backend and
  // the game needs the platform.
  HeadlessBackend backend;
  Platform platform;
  Game game;
};

// Sky bands and ground as the first episode's road shows them.
void RoadBackdrop(PcDisplay& d, float horizon) {
  DrawRoadBands(d, 0, horizon);
}

// The boss fight's red sky down to the horizon and the brown ground below.
void BossBackdrop(PcDisplay& d, float horizon) {
  DrawBossSkyBands(d, horizon);
  // With the horizon at 200, the bottom of the view, no ground is left to paint.
  if (horizon < 200) DrawBossGroundBand(d, horizon);
}

// The boss as the fight paints him while alive: the head 7 cells above the body.
void PaintBoss(Game& game, float x, float y, float size, int frame, int episode) {
  // At size 11 and y 200 the head is placed at 200 - 77 = 123, the same offset UpdateBoss uses
  // while the boss lives.
  DrawBossFigure(game, {.frame = static_cast<float>(frame),
                        .x = x,
                        .y = y,
                        .size = size,
                        .headX = x,
                        .headY = y - 7 * size,
                        .headSize = size,
                        .episode = static_cast<float>(episode)});
}

SheetScene Take(SceneMachine& m, std::string title) {
  // Takes the page being drawn on, so a scene need not show it first. The result holds its own
  // Page because the machine ends with the scene function.
  return {std::move(title), m.screen().page(m.screen().drawPage())};
}

SheetScene VillainSizes() {
  SceneMachine m;
  Game& g = m.game;
  RoadBackdrop(m.screen(), 100);
  for (int type = 0; type < villain::kKinds; ++type) {
    const float x = 40.0f + 80.0f * type;
    // The villain types lie 500 cells apart, five frames of 100 each, the same step UpdateVillain
    // uses.
    const int picture = kVillainSprite + 500 * type;
    DrawSprite(g, picture, kCentred10x10, x - 20, 20, 1);
    DrawSprite(g, picture, kCentred10x10, x + 10, 20, 2);
    DrawSprite(g, picture, kCentred10x10, x, 70, 4);
    DrawSprite(g, picture, kCentred10x10, x, 150, 8);
  }
  return Take(m, "villains, frame 0, at sizes 1, 2 (top), 4 and 8");
}

SheetScene VillainFrames() {
  SceneMachine m;
  RoadBackdrop(m.screen(), 100);
  for (int type = 0; type < villain::kKinds; ++type) {
    for (int frame = 0; frame < 5; ++frame) {
      // Frames run across and types run down. Type 2 in frame 3 is picture kVillainSprite + 1300,
      // painted at x 220, y 122.
      DrawSprite(m.game, kVillainSprite + 500 * type + 100 * frame, kCentred10x10,
                 40.0f + 60.0f * frame, 26.0f + 48.0f * type, 3);
    }
  }
  return Take(m, "villain frames 0-4 at size 3, types 0-3 top down");
}

// Shows firstType and the one after it, so the calls with 0 and 2 cover types 0 to 3.
SheetScene VillainsLarge(int firstType) {
  SceneMachine m;
  RoadBackdrop(m.screen(), 100);
  for (int k = 0; k < 2; ++k) {
    DrawSprite(m.game, kVillainSprite + 500 * (firstType + k), kCentred10x10, 80.0f + 160.0f * k,
               100, 16);
  }
  return Take(m, "villain types " + std::to_string(firstType) + " and " +
                     std::to_string(firstType + 1) + " at size 16");
}

SheetScene WeaponsAndPickups() {
  SceneMachine m;
  Game& g = m.game;
  PcDisplay& d = m.screen();
  // The guns over each episode's ground, a third of the width each: each episode's road is
  // drawn on the other page and its third copied over.
  RoadBackdrop(d, 100);
  // The display's pages are numbered 0 and 1, so flipping the lowest bit names the one not in use.
  const int other = d.drawPage() ^ 1;
  for (int episode = 1; episode < 3; ++episode) {
    d.SelectPage(other, other);
    DrawRoadBands(d, static_cast<float>(episode), 100);
    // Flipping again goes back to the page the scene started on, which has to be current before
    // the copy and for Take at the end.
    d.SelectPage(other ^ 1, other ^ 1);
    for (int y = 100; y < kScreenHeight; ++y) {
      const int x = 107 * episode;
      // The thirds start at 0, 107 and 214. The last is 106 wide because 107 + 107 + 106 fills the
      // 320 columns. Only rows from the horizon down are copied, so the sky stays that of episode
      // 0.
      d.CopyRun(y, x, d.page(other).data() + y * kScreenWidth + x, episode == 2 ? 106 : 107);
    }
  }
  // Painted after the copying, which would otherwise overwrite the guns. The centres 53, 160 and
  // 267 fall in the middle of the thirds.
  for (int w = 0; w < 3; ++w) {
    DrawSprite(g, kGunSprite + 100 * w, kCentred10x10, 53.0f + 107.0f * w, 185, 8);
  }
  for (int kind = 1; kind <= 4; ++kind) {
    // Pickup pictures are 6 x 6, hence 36 cells apart, and the kinds count from 1.
    DrawSprite(g, kPickupBase + 36 * kind, kCentred6x6, 14.0f + 28.0f * kind, 18, 4);
    DrawSprite(g, kPickupBase + 36 * kind, kCentred6x6, 140.0f + 16.0f * kind, 18, 2);
  }
  DrawSprite(g, kShellSprite, kCentred6x6, 250, 18, 3);
  DrawFireball(g, 20, 70, 1);
  DrawFireball(g, 45, 70, 2);
  DrawFireball(g, 85, 70, 4);
  DrawEffect(g, 150, 70, 4, 4);
  DrawEffect(g, 200, 70, 1.5f, 4);
  DrawEffect(g, 260, 70, 6, 2);
  return Take(m, "pickups at 4 and 2, shell at 3, fireballs, flashes, guns at 8");
}

// With the crosshair at the top the whole gun shows; right after a shot it swells.
SheetScene GunsRaised() {
  SceneMachine m;
  RoadBackdrop(m.screen(), 120);
  // Sizes and centres are matched to the guns by index, in the atlas order the caption follows.
  const float sizes[] = {8, 10, 11.5f};
  const float xs[] = {45, 150, 262};
  for (int w = 0; w < 3; ++w) {
    DrawSprite(m.game, kGunSprite + 100 * w, kCentred10x10, xs[w], 160, sizes[w]);
  }
  return Take(m, "guns aimed high: uzi 8, revolver 10, shotgun 11.5");
}

SheetScene BossEpisodes() {
  SceneMachine m;
  // A horizon at 200 makes the whole backdrop sky, with the two bands meeting at row 0.3 * 200 +
  // 100 = 160.
  BossBackdrop(m.screen(), 200);
  for (int frame = 0; frame < 5; ++frame) {
    PaintBoss(m.game, 32.0f + 64.0f * frame, 70, 3, frame, 0);
  }
  for (int episode = 0; episode < 3; ++episode) {
    // The episode only shifts the two magenta colours, so one frame is enough to compare the
    // three.
    PaintBoss(m.game, 60.0f + 100.0f * episode, 170, 5, 0, episode);
  }
  return Take(m, "boss frames 0-4 at 3; episodes 0, 1, 2 at 5");
}

SheetScene BossLarge() {
  SceneMachine m;
  // DrawBossSky reaches this horizon without shake when the crosshair is at y 150: 220 - 0.2 * 150
  // = 190. The bosses stand at 200, the height where UpdateBoss lands them.
  BossBackdrop(m.screen(), 190);
  PaintBoss(m.game, 90, 200, 11, 1, 0);
  PaintBoss(m.game, 240, 200, 8, 2, 1);
  return Take(m, "boss in the fight: size 11 and size 8 (episode 1)");
}

SheetScene Scenery() {
  SceneMachine m;
  Game& g = m.game;
  RoadBackdrop(m.screen(), 100);
  const float rockSizes[] = {1, 2, 4, 8};
  const float rockXs[] = {20, 45, 85, 150};
  for (int i = 0; i < 4; ++i)
    DrawSprite(g, kRockSprite, kStanding10x5, rockXs[i], 100, rockSizes[i]);
  for (int kind = 0; kind < 3; ++kind) {
    // In the boss fight the episode picks the plant, so the three kinds here match episodes 0 to
    // 2.
    DrawSprite(g, kPlantSprite + 100 * kind, kCentred10x10, 20.0f + 25.0f * kind, 100, 2);
    DrawSprite(g, kPlantSprite + 100 * kind, kCentred10x10, 200.0f + 50.0f * kind, 100, 6);
  }
  return Take(m, "rocks at 1, 2, 4, 8; plants at 2 and 6, centred on the horizon");
}

SheetScene BossScenery() {
  SceneMachine m;
  Game& g = m.game;
  BossBackdrop(m.screen(), 150);
  for (int kind = 0; kind < 3; ++kind) {
    // Uses the same anchor as DrawBossGround, unlike the centred plants in Scenery.
    DrawSprite(g, kPlantSprite + 100 * kind, kStandingLow10x10, 50.0f + 110.0f * kind, 150, 8);
    DrawSprite(g, kPlantSprite + 100 * kind, kStandingLow10x10, 95.0f + 110.0f * kind, 150, 3);
  }
  return Take(m, "plants standing low on the horizon, sizes 8 and 3");
}

SheetScene TitleArt() {
  SceneMachine m;
  // Must be set before DrawTitleArt, which paints from the game state.
  m.game.state.titleZoom = 4;  // settled
  DrawTitleArt(m.game);
  return Take(m, "title lettering with the zoom settled");
}

SheetScene CastPage() {
  SceneMachine m;
  ShowCastPage(m.game);
  return Take(m, "cast page");
}

SheetScene Intros() {
  SceneMachine m;
  Game& g = m.game;
  DrawIntroGround(g);
  DrawPitchedSprite(g, kLevelWordSprite, kCentred28x10, 160, 45, 6, 6, 6, 6);
  DrawPitchedSprite(g, kBossNameSprite, kCentred54x10, 160, 105, 5, 5, 5, 5);
  ColourMap cyan;
  cyan.Replace(colour::kLightRed, colour::kLightCyan);
  for (int n = 0; n < 9; ++n) {
    // Digit pictures are 6 x 10, so 60 cells apart, and n = 0 is the digit 1. A null map leaves
    // the digits from 4 on in their own colours.
    DrawPitchedSprite(g, kDigitSprite + 60 * n, kCentred6x10, 24.0f + 34.0f * n, 165, 4, 4, 4, 4,
                      n < 3 ? &cyan : nullptr);
  }
  return Take(m, "TASO at 6, Vompanen at 5, digits at 4 (1-3 boss cyan)");
}

}  // namespace

// The order here is the order on the sheet, filled from left to right and then down.
std::vector<SheetScene> PaintSheetScenes() {
  std::vector<SheetScene> scenes;
  scenes.push_back(VillainSizes());
  scenes.push_back(VillainFrames());
  scenes.push_back(VillainsLarge(0));
  scenes.push_back(VillainsLarge(2));
  scenes.push_back(WeaponsAndPickups());
  scenes.push_back(GunsRaised());
  scenes.push_back(Scenery());
  scenes.push_back(BossEpisodes());
  scenes.push_back(BossLarge());
  scenes.push_back(BossScenery());
  scenes.push_back(TitleArt());
  scenes.push_back(CastPage());
  scenes.push_back(Intros());
  return scenes;
}

}  // namespace purnakka
