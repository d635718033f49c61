/*
 * Runs the whole game as a chain of coroutines over one shared GameState. After a single start-up,
 * RunProgram repeats the title screen, StartGame, PlayGame and FinishGame. PlayGame walks the
 * episodes and their levels, closes an episode with a boss fight, and alternates a drawing routine
 * with PresentFrame. Health tells the later steps how a fight went: at 0 or below the loops are
 * left, above 0 after the last boss the ending is shown.
 */
#include "driver/game_driver.h"

#include <cstdio>
#include <string>

#include "arena/arena_scene.h"
#include "arena/boss_fight.h"
#include "arena/level_setup.h"
#include "arena/villains.h"
#include "combat/keyboard_control.h"
#include "combat/pickups.h"
#include "combat/status_display.h"
#include "frontend/prompts.h"
#include "frontend/record_file.h"
#include "frontend/title_screen.h"
#include "game/frame_presenter.h"
#include "game/game.h"
#include "game/game_rules.h"
#include "graphics/graphics_atlas.h"
#include "machine/rounding.h"
#include "machine/text_case.h"
#include "scenes/boss_intro.h"
#include "scenes/ending.h"
#include "scenes/level_intro.h"
#include "scenes/opening_story.h"

namespace purnakka {
namespace {

constexpr float kLevelBonus = 3;
constexpr float kEpisodeBonus = 2000;
// Shared limit for two heights: a fight stops once gunY goes above it or bossHeadY reaches it.
constexpr float kEndMark = 300;
constexpr float kSecondsPerDay = 86400;

// One line per finished level, boss fight and game, for the --trace summary.
void TraceStage(Game& game, const char* stage) {
  const GameState& s = game.state;
  char line[256];
  std::snprintf(line, sizeof line,
                "%-5s episode=%g level=%g frame=%lld score=%g health=%g fired=%g hit=%g boss=%g",
                stage, static_cast<double>(s.episode), static_cast<double>(s.level),
                static_cast<long long>(game.platform.framesPresented()),
                static_cast<double>(s.score), static_cast<double>(s.health),
                static_cast<double>(s.shotsFired), static_cast<double>(s.shotsHit),
                static_cast<double>(s.bossEnergy));
  game.platform.Trace(line);
}

}  // namespace

Task<> DrawLevelFrame(Game& game) {
  GameState& s = game.state;
  DrawArena(game);
  // The slot counts from 0 through the episode number, so episode 0 updates one villain and
  // episode 2 three.
  for (s.slot = 0; s.slot <= s.episode; s.slot += 1)
    UpdateVillain(game, RoundHalfEven(s.slot));
  UpdatePickup(game);
  co_await HandleKeys(game);
  DrawStatus(game);
}

Task<> DrawBossFrame(Game& game) {
  GameState& s = game.state;
  DrawBossSky(game);
  UpdateBoss(game);
  DrawBossGround(game);
  for (s.slot = 0; s.slot <= s.episode; s.slot += 1) {
    UpdateBossProjectile(game, RoundHalfEven(s.slot));
  }
  UpdatePickup(game);
  co_await HandleKeys(game);
  DrawStatus(game);
}

Task<> RunProgram(Game& game) {
  GameState& s = game.state;
  Platform& machine = game.platform;
  CalibrateSpeed(game);
  co_await machine.SetDisplayMode();
  machine.SelectPage(1, 0);
  machine.SeedRandomFromClock();
  s.degToRad = 0.01745f;
  s.shownPage = 0;
  LoadGraphics(game);
  co_await ShowOpeningStory(game);
  co_await ReadRecord(game);
  s.difficulty = 1;
  s.score = 0;
  s.shotsFired = 0;
  s.shotsHit = 0;
  s.accuracyPercent = 0;
  s.playMinutes = 0;
  for (;;) {
    // ApplyPassword writes only what a matching word grants, so these are cleared before each
    // title screen; otherwise the last game's start episode or cheat would carry over.
    s.startEpisode = 0;
    s.passwordText.clear();
    s.cheatBonus = 0;
    co_await ShowTitleScreen(game);
    StartGame(game);
    co_await PlayGame(game);
    co_await FinishGame(game);
  }
}

void ApplyPassword(GameState& s) {
  // Level codes are tried first and return on a match; an unknown word changes nothing.
  for (const LevelCode& code : kLevelCodes) {
    if (s.passwordUpper != code.word) continue;
    s.startEpisode = code.episode;
    if (code.givesUzi) s.hasUzi = 1;
    return;
  }
  if (s.passwordUpper == "ZUK") {
    s.cheatBonus = kCheatBonus;
  } else if (s.passwordUpper == "HALKOA") {
    s.hasUzi = 1;
    s.hasShotgun = 1;
    s.grenades = 3;
  }
}

void AddLevelBonus(GameState& s) {
  s.health += kLevelBonus;
  // With no cheat, 8 health becomes 11 and is cut back to 10.
  if (s.cheatBonus == 0 && s.health > kHealthLimit) s.health = kHealthLimit;
  if (s.cheatBonus == kCheatBonus && s.health > kCheatHealthLimit) s.health = kCheatHealthLimit;
}

void StartGame(Game& game) {
  GameState& s = game.state;
  s.hasUzi = 0;
  s.hasShotgun = 0;
  s.grenades = 0;
  s.score = 0;
  s.shotsFired = 0;
  s.shotsHit = 0;
  s.gameStartTime = game.platform.Clock();
  // Must follow the clearing above, or weapons granted by a password would be lost again.
  s.passwordUpper = ToCapitals(s.passwordText);
  ApplyPassword(s);
}

Task<> PlayGame(Game& game) {
  GameState& s = game.state;
  game.platform.SetInPlay(true);
  // Beating the third boss leaves episode at 3; a death leaves it at the episode reached.
  for (s.episode = s.startEpisode; s.episode <= 2; s.episode += 1) {
    s.health = kBaseHealth + s.cheatBonus;
    for (s.level = 0; s.level <= 2; s.level += 1) {
      SetUpLevel(game);
      co_await ShowLevelIntro(game);
      while (s.enemiesLeft > 0) {
        co_await DrawLevelFrame(game);
        co_await PresentFrame(game);
        // Ends the loop even with enemies left; the health test below then decides whether the
        // game is over.
        if (s.gunY > kEndMark) break;
      }
      TraceStage(game, "level");
      if (s.health <= 0) break;
      AddLevelBonus(s);
    }
    if (s.health <= 0) break;
    // The level loop has run out, so the boss fight is set up with level at 3.
    SetUpLevel(game);
    co_await ShowBossIntro(game);
    // Difficulty 1 gives 20 energy.
    s.bossEnergy = 10 * s.difficulty + 10;
    s.enemiesLeft = 0;
    do {
      co_await DrawBossFrame(game);
      co_await PresentFrame(game);
      if (s.gunY > kEndMark) break;
    } while (s.bossHeadY < kEndMark);
    TraceStage(game, "boss");
    if (s.health <= 0) break;
    s.score += kEpisodeBonus;
  }
  game.platform.SetInPlay(false);
  if (s.health > 0) co_await ShowEnding(game);
}

Task<> FinishGame(Game& game) {
  GameState& s = game.state;
  s.gameEndTime = game.platform.Clock();
  float seconds = s.gameEndTime - s.gameStartTime;
  // The clock returns to 0 at midnight: a game across it ran into the next day.
  if (seconds < 0) seconds += kSecondsPerDay;
  // A start at 86390 and an end at 50 give -86340, corrected to 60 seconds, so 1 minute.
  s.playMinutes = seconds / 60;
  // No shots would divide by zero; 12 hits from 48 shots give 25.
  s.accuracyPercent = s.shotsFired > 0 ? s.shotsHit * 100 / s.shotsFired : 0;
  // An equal score keeps the old record.
  if (s.score > s.bestScore) {
    co_await AskName(game);
    s.bestScore = s.score;
    s.bestAccuracy = s.accuracyPercent;
    s.bestPlayMinutes = s.playMinutes;
    s.bestBossEnergy = s.bossEnergy;
    s.bestEpisode = s.episode;
    s.bestLevel = s.level;
    s.bestHealth = s.health;
    if (auto word = CheckWordFor(s.bestScore)) s.bestCheckWord = *word;
    s.bestCheatBonus = s.cheatBonus;
  }
  s.totalPlayMinutes += s.playMinutes;
  co_await WriteRecord(game);
  TraceStage(game, "game");
}

}  // namespace purnakka
