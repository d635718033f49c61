/*
 * Paints a fixed series of titled pictures that show the atlas's sprites at chosen sizes, frames
 * and colours. Each scene function builds its own SceneMachine, lays a backdrop, draws with the
 * game's sprite painter and hands the result to Take, which pairs the draw page with a title. The
 * painter works through a Game, which is why a scene needs a whole machine. Scenes share no
 * machine, so their order in PaintSheetScenes decides only the order of the result.
 */
#include "graphics/atlas_sheet_scenes.h"

#include <cmath>

#include "game/game.h"
#include "graphics/graphics_atlas.h"
#include "graphics/sprite_painter.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"

namespace purnakka {
namespace {

// The game on a machine of its own, with the built-in atlas loaded.
struct SceneMachine {
  // The atlas in a new GameState is all zeros, so it must be filled before the first sprite is
  // drawn.
  SceneMachine() : platform(backend), game(platform) { game.state.graphicsAtlas = BuiltInAtlas(); }
  PcDisplay& screen() { return platform.display(); }

  // Members are built in this order and each needs the one before it. Game holds a reference to
  // platform, so a copied Game would still use the first machine.
  HeadlessBackend backend;
  Platform platform;
  Game game;
};

// Sky bands and ground as the first episode's road shows them.
void RoadBackdrop(PcDisplay& d, float horizon) {
  // With the horizon at 100 the bands run 0 to 30, 30 to 100 and 100 to 199. Neighbours share an
  // edge row, which the later box takes.
  d.Box(0, 0, 319, 0.3f * horizon, 9);
  d.Box(0, 0.3f * horizon, 319, horizon, 3);
  d.Box(0, horizon, 319, 199, 6);
}

// The boss fight's red sky down to the horizon and the brown ground below.
void BossBackdrop(PcDisplay& d, float horizon) {
  // A horizon of 150 puts the colour change at 145, one of 200 puts it at 160. Below about 143 the
  // change would fall under the horizon, so callers stay above that.
  d.Box(0, 0, 319, 0.3f * horizon + 100, 12);
  d.Box(0, 0.3f * horizon + 100, 319, horizon, 13);
  if (horizon < 200) d.Box(0, horizon, 319, 200, 6);
}

// The boss as the fight paints him: body, then the head 7 cells above it, colours 5 and 13
// raised by the episode.
void PaintBoss(Game& game, float x, float y, float size, int frame, int episode) {
  ColourMap colours;
  // Episodes run from 0 to 2: episode 2 turns 5 into 7 and 13 into 15. A 3 would turn 13 into 16,
  // the transparent value.
  colours.Replace(5, 5 + episode).Replace(13, 13 + episode);
  DrawSprite(game, kBossBodySprite + 100 * frame, kCentred10x10, x, y, size, &colours);
  // The two 10-cell pictures have centres 7 cells apart and so overlap by 3; the head comes second
  // to lie on top. At size 5 it sits 35 pixels higher.
  DrawSprite(game, kBossHeadSprite + 100 * frame, kCentred10x10, x, y - 7 * size, size, &colours);
}

// No scene flips pages, so the draw page still holds everything painted. Scenes call this last.
SheetScene Take(SceneMachine& m, std::string title) {
  return {std::move(title), m.screen().page(m.screen().drawPage())};
}

SheetScene VillainSizes() {
  SceneMachine m;
  Game& g = m.game;
  RoadBackdrop(m.screen(), 100);
  for (int type = 0; type < 4; ++type) {
    const float x = 40.0f + 80.0f * type;
    const int picture = kVillainSprite + 500 * type;
    DrawSprite(g, picture, kCentred10x10, x - 20, 20, 1);
    DrawSprite(g, picture, kCentred10x10, x + 10, 20, 2);
    DrawSprite(g, picture, kCentred10x10, x, 70, 4);
    // At size 8 a villain is 80 pixels wide, exactly the column spacing, so the four fill the
    // 320-pixel width.
    DrawSprite(g, picture, kCentred10x10, x, 150, 8);
  }
  return Take(m, "villains, frame 0, at sizes 1, 2 (top), 4 and 8");
}

SheetScene VillainFrames() {
  SceneMachine m;
  RoadBackdrop(m.screen(), 100);
  for (int type = 0; type < 4; ++type) {
    for (int frame = 0; frame < 5; ++frame) {
      // A frame takes 100 cells and a kind five frames, so type 3, frame 4 starts 1900 cells in.
      DrawSprite(m.game, kVillainSprite + 500 * type + 100 * frame, kCentred10x10,
                 40.0f + 60.0f * frame, 26.0f + 48.0f * type, 3);
    }
  }
  return Take(m, "villain frames 0-4 at size 3, types 0-3 top down");
}

// At size 16 a villain is 160 pixels wide, so only two fit side by side. firstType may be at most
// 2, as the next kind is drawn too.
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
  // The guns over each episode's ground: brown, cyan, dark grey.
  d.Box(0, 0, 319, 30, 9);
  d.Box(0, 30, 319, 100, 3);
  d.Box(0, 100, 106, 199, 6);
  d.Box(107, 100, 213, 199, 3);
  d.Box(214, 100, 319, 199, 8);
  for (int w = 0; w < 3; ++w) {
    DrawSprite(g, kGunSprite + 100 * w, kCentred10x10, 53.0f + 107.0f * w, 185, 8);
  }
  // Pickup numbers start at 1 because 0 means none; each picture is 6 by 6, hence 36 cells.
  for (int kind = 1; kind <= 4; ++kind) {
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
  const float sizes[] = {8, 10, 11.5f};
  // Both arrays go by weapon number. The uneven spacing follows the widths of 80, 100 and 115
  // pixels, so the guns span about 5 to 85, 100 to 200 and 204 to 320.
  const float xs[] = {45, 150, 262};
  for (int w = 0; w < 3; ++w) {
    DrawSprite(m.game, kGunSprite + 100 * w, kCentred10x10, xs[w], 160, sizes[w]);
  }
  return Take(m, "guns aimed high: uzi 8, revolver 10, shotgun 11.5");
}

SheetScene BossEpisodes() {
  SceneMachine m;
  BossBackdrop(m.screen(), 200);
  for (int frame = 0; frame < 5; ++frame) {
    PaintBoss(m.game, 32.0f + 64.0f * frame, 70, 3, frame, 0);
  }
  for (int episode = 0; episode < 3; ++episode) {
    PaintBoss(m.game, 60.0f + 100.0f * episode, 170, 5, 0, episode);
  }
  return Take(m, "boss frames 0-4 at 3; episodes 0, 1, 2 at 5");
}

SheetScene BossLarge() {
  SceneMachine m;
  BossBackdrop(m.screen(), 190);
  // Centred on row 200, the body shows only its upper half; the head's centre is at 200 - 77 =
  // 123.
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
    // The centred anchor puts half of each plant below the horizon: at size 6 it spans rows 70 to
    // 130.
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
    DrawSprite(g, kPlantSprite + 100 * kind, kStandingLow10x10, 50.0f + 110.0f * kind, 150, 8);
    DrawSprite(g, kPlantSprite + 100 * kind, kStandingLow10x10, 95.0f + 110.0f * kind, 150, 3);
  }
  return Take(m, "plants standing low on the horizon, sizes 8 and 3");
}

SheetScene TitleArt() {
  SceneMachine m;
  Game& g = m.game;
  m.screen().Box(0, 0, 319, 199, 3);
  DrawPitchedSprite(g, kTitleTopSprite, kCentred57x8, 160, 50, 4, 4, 4, 4);
  DrawPitchedSprite(g, kTitleMiddleSprite, kCentred14x8, 160, 100, 4, 4, 4, 4);
  DrawPitchedSprite(g, kTitleBottomSprite, kCentred57x8, 160, 150, 4, 4, 4, 4);
  return Take(m, "title lettering with the zoom settled");
}

SheetScene CastPage() {
  SceneMachine m;
  Game& g = m.game;
  PcDisplay& d = m.screen();
  d.SetColour(15);
  PrintPlaced(d, Text(Language::kFinnish, TextId::kCastVillainNames));
  d.SetColour(12);
  PrintPlaced(d, Text(Language::kFinnish, TextId::kCastBoss));
  for (int k = 0; k < 4; ++k) {
    DrawSprite(g, kVillainSprite + 500 * k, kCentred10x10, 64.0f * k + 48, 64, 2);
  }
  DrawSprite(g, kBossHeadSprite + 200, kCentred10x10, 160, 108, 4);
  d.Box(0, 132, 319, 159, 1);
  for (int k = 0; k < 4; ++k) {
    // This index counts from 0 at kPickupSprite, while WeaponsAndPickups counts from 1 at
    // kPickupBase.
    DrawSprite(g, kPickupSprite + 36 * k, kCentred6x6, 64.0f * k + 48, 148, 4);
  }
  d.SetColour(15);
  PrintPlaced(d, Text(Language::kFinnish, TextId::kCastPickupNames));
  return Take(m, "cast page pictures");
}

SheetScene Intros() {
  SceneMachine m;
  Game& g = m.game;
  PcDisplay& d = m.screen();
  d.Box(0, 100, 319, 199, 3);
  DrawPitchedSprite(g, kLevelWordSprite, kCentred28x10, 160, 45, 6, 6, 6, 6);
  DrawPitchedSprite(g, kBossNameSprite, kCentred54x10, 160, 105, 5, 5, 5, 5);
  ColourMap cyan;
  cyan.Replace(12, 11);
  // Index n shows digit n + 1. Only the first three get the cyan map; the rest keep the atlas
  // colours.
  for (int n = 0; n < 9; ++n) {
    DrawPitchedSprite(g, kDigitSprite + 60 * n, kCentred6x10, 24.0f + 34.0f * n, 165, 4, 4, 4, 4,
                      n < 3 ? &cyan : nullptr);
  }
  return Take(m, "TASO at 6, Vompanen at 5, digits at 4 (1-3 boss cyan)");
}

}  // namespace

std::vector<SheetScene> PaintSheetScenes() {
  std::vector<SheetScene> scenes;
  scenes.push_back(VillainSizes());
  scenes.push_back(VillainFrames());
  // First types 0 and 2 together cover all four villain kinds.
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
