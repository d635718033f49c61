/*
 * Runs the title screen frame by frame: draw the page that titleTimer selects, read a key, present
 * the frame, count on. A key can start a game, ask for a password, end the program, or set the
 * difficulty and turn to the key page. Timer and zoom live in GameState, so ShowTitleScreen sets
 * both before the first frame.
 */
#include "frontend/title_screen.h"

#include "frontend/info_pages.h"
#include "frontend/prompts.h"
#include "frontend/record_file.h"
#include "game/frame_presenter.h"
#include "game/game.h"
#include "graphics/graphics_atlas.h"
#include "graphics/sprite_painter.h"
#include "host_input/key_table.h"
#include "machine/palette.h"

namespace purnakka {
namespace {

// titleTimer counts frames: 0 to 99 show the artwork, 100 to 299 the keys, 300 to 499 the cast,
// 500 to 699 the statistics.
constexpr float kCycleFrames = 700;
constexpr float kKeyPageFrame = 100;
constexpr float kCastPageFrame = 300;
constexpr float kStatsPageFrame = 500;
constexpr float kSettledZoom = 4;

// The hidden key for the easiest level: no page names it.
constexpr const char* kJekkuKey = "0";

void DrawTitlePage(Game& game) {
  const float t = game.state.titleTimer;
  if (t < kKeyPageFrame) {
    DrawTitleArt(game);
  } else if (t < kCastPageFrame) {
    ShowKeyPage(game);
  } else if (t < kStatsPageFrame) {
    ShowCastPage(game);
  } else {
    ShowStatsPage(game);
  }
}

// The difficulty a menu key chooses: the digits and what Shift gives on them with the Finnish
// layout.
int DifficultyKey(const std::string& key) {
  if (key == "1" || key == "!") return 1;
  if (key == "2" || key == "\"") return 2;
  if (key == "3" || key == "#") return 3;
  if (key == kJekkuKey) return 0;
  return -1;
}

}  // namespace

Task<> ShowTitleScreen(Game& game) {
  GameState& s = game.state;
  VerifyRecord(game);
  // Without a text for this ending the previous one stays, while the best game falls back to
  // kLevelUnknown.
  if (auto text = LevelTextFor(s.bossEnergy, s.episode, s.level, s.health)) {
    s.lastLevelText = Text(game.language, *text).text;
  }
  const auto best = LevelTextFor(s.bestBossEnergy, s.bestEpisode, s.bestLevel, s.bestHealth);
  s.bestLevelText = Text(game.language, best.value_or(TextId::kLevelUnknown)).text;
  // After a game with points the statistics come first, and the artwork waits for the wrap below,
  // which sets its zoom to 20.
  s.titleTimer = s.score == 0 ? 0 : kStatsPageFrame;
  s.titleZoom = -20;
  s.castAnimFrame = 0;
  for (;;) {
    DrawTitlePage(game);
    const std::string key = game.platform.ReadKey();
    if (key == kKeySpace) co_return;
    if (const int difficulty = DifficultyKey(key); difficulty >= 0) {
      s.difficulty = static_cast<float>(difficulty);
      s.titleTimer = kKeyPageFrame;
    } else if (key == kKeyEnter) {
      co_await AskPassword(game);
      co_return;
    } else if (key == "\x1b") {
      co_await game.platform.EndProgram(0);
    }
    co_await PresentFrame(game);
    s.titleTimer += 1;
    if (s.titleTimer >= kCycleFrames) {
      s.titleTimer = 0;
      s.titleZoom = 20;
      s.castAnimFrame = 0;
    }
  }
}

void DrawTitleArt(Game& game) {
  GameState& s = game.state;
  float z = s.titleZoom;
  // h meets z at the settled zoom: z = -20 gives -8, 20 gives 12 and 4 gives 4, so all scales end
  // equal.
  const float h = z * 0.5f + 2;
  game.platform.display().Box(0, 0, 319, 199, colour::kCyan);
  DrawPitchedSprite(game, kTitleTopSprite, kCentred57x8, 160, 50, z, h, 4, h);
  // The middle piece swaps the roles of the two scales.
  DrawPitchedSprite(game, kTitleMiddleSprite, kCentred14x8, 160, 100, h, z, h, 4);
  DrawPitchedSprite(game, kTitleBottomSprite, kCentred57x8, 160, 150, z, h, 4, h);
  // Whole steps land exactly on 4, after 24 frames from -20 or 16 from 20.
  if (z < kSettledZoom) z += 1;
  if (z > kSettledZoom) z -= 1;
  s.titleZoom = z;
}

std::optional<TextId> LevelTextFor(float energy, float episode, float level, float health) {
  // Energy is tested before health, so a player who died in a boss fight gets that boss's text.
  if (energy > 0) {
    if (episode == 0) return TextId::kBossFirst;
    if (episode == 1) return TextId::kBossSecond;
    if (episode == 2) return TextId::kBossThird;
    return std::nullopt;
  }
  if (health > 0) return TextId::kBossDead;
  static constexpr TextId kOrdinals[3][3] = {
      {TextId::kLevelFirst, TextId::kLevelSecond, TextId::kLevelThird},
      {TextId::kLevelFourth, TextId::kLevelFifth, TextId::kLevelSixth},
      {TextId::kLevelSeventh, TextId::kLevelEighth, TextId::kLevelNinth},
  };
  // Comparing, not indexing by the floats, lets level 3 or a fraction find nothing instead of
  // reading outside the table. Episode 1, level 2 gives kLevelSixth.
  for (int e = 0; e < 3; ++e) {
    for (int l = 0; l < 3; ++l) {
      if (episode == static_cast<float>(e) && level == static_cast<float>(l))
        return kOrdinals[e][l];
    }
  }
  return std::nullopt;
}

}  // namespace purnakka
