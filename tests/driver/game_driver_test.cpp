/*
 * Checks the rules around a game: what a password grants, how a new game resets the state, how the
 * level bonus raises health, and how a finished game updates the record and the play time.
 * Passwords and the bonus need only a bare GameState, while starting a game needs a TestGame and
 * finishing one also needs a scripted clock. Each test sets the few fields its rule reads and
 * leaves the rest at their defaults.
 */
#include "driver/game_driver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "host_input/input_script.h"
#include "support/run_task.h"
#include "support/test_game.h"

namespace purnakka {
namespace {

using testing::Await;
using testing::TestGame;

TEST(ApplyPasswordTest, TheFirstMatchingPasswordActs) {
  struct Case {
    const char* typed;
    float startEpisode, hasUzi, hasShotgun, grenades, cheatBonus;
  };
  // Only a whole, exact match acts: HALKO lacks the last letter and "ZUK " has a space too many,
  // so both leave the checked fields at zero, as the empty text does.
  const Case cases[] = {
      {"KUUSIPUTO", 1, 0, 0, 0, 0}, {"RANTAPA", 2, 1, 0, 0, 0}, {"ZUK", 0, 0, 0, 0, 10},
      {"HALKOA", 0, 1, 1, 3, 0},    {"", 0, 0, 0, 0, 0},        {"HALKO", 0, 0, 0, 0, 0},
      {"ZUK ", 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    GameState s;
    s.passwordUpper = c.typed;
    ApplyPassword(s);
    EXPECT_EQ(s.startEpisode, c.startEpisode) << c.typed;
    EXPECT_EQ(s.hasUzi, c.hasUzi) << c.typed;
    EXPECT_EQ(s.hasShotgun, c.hasShotgun) << c.typed;
    EXPECT_EQ(s.grenades, c.grenades) << c.typed;
    EXPECT_EQ(s.cheatBonus, c.cheatBonus) << c.typed;
  }
}

TEST(StartGameTest, CapitalsThePasswordAndClearsThePossessions) {
  TestGame t;
  GameState& s = t.state();
  s.passwordText = "halkoa";  // the prompt has already taken the item out of "  halkoa  "
  s.hasShotgun = 1;
  s.grenades = 7;
  s.score = 500;
  s.shotsFired = 9;
  s.accuracyPercent = 40;  // kept until the game ends, for the title screen
  StartGame(t.game);
  EXPECT_EQ(s.passwordUpper, "HALKOA");
  // The 7 grenades carried in are gone and HALKOA gives 3, so the password has to act after the
  // clearing; in the other order its gifts would be lost.
  EXPECT_EQ(s.grenades, 3);
  EXPECT_EQ(s.hasShotgun, 1);
  EXPECT_EQ(s.score, 0);
  EXPECT_EQ(s.shotsFired, 0);
  EXPECT_EQ(s.accuracyPercent, 40);
  // Noon in seconds since midnight: 12 * 3600.
  EXPECT_NEAR(s.gameStartTime, 43200.0f, 0.1f);
}

TEST(AddLevelBonusTest, CapsAtTenOrTwentyWithTheCheat) {
  struct Case {
    float health, cheatBonus, after;
  };
  // The bonus is 3 and the ceiling 10 + cheatBonus: 9 + 3 is cut to 10, 6 + 3 stays 9, and with
  // the cheat 17 + 3 just reaches 20.
  const Case cases[] = {{9, 0, 10},   {7, 0, 10},   {6, 0, 9},   {1, 0, 4},
                        {19, 10, 20}, {17, 10, 20}, {12, 10, 15}};
  for (const Case& c : cases) {
    GameState s;
    s.health = c.health;
    s.cheatBonus = c.cheatBonus;
    AddLevelBonus(s);
    EXPECT_EQ(s.health, c.after) << c.health << " cheat " << c.cheatBonus;
  }
}

// A game ends with the clock at these readings; Data.dat goes to a file of the test's own.
class FinishGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time from sharing one file.
    dataFile_ = std::filesystem::temp_directory_path() /
                ("purnakka-finish-" + std::to_string(::getpid()) + ".dat");
  }
  void TearDown() override { std::filesystem::remove(dataFile_); }

  // Copies s into a fresh game, runs FinishGame to its end and copies the state back, so the
  // callers check s itself.
  void Finish(GameState& s, float start, float end) {
    PlatformSettings settings;
    settings.dataFile = dataFile_.string();
    t_ = std::make_unique<TestGame>(settings);
    t_->game.state = s;
    char text[128];
    // Nine significant digits carry a float through text unchanged.
    std::snprintf(text, sizeof text, "purnakka-input 1\n0 clock %.9g\n0 line Pepe\n",
                  static_cast<double>(end));
    Result<InputScript> parsed = ParseInputScript(text);
    ASSERT_TRUE(parsed);
    script_ = std::make_unique<ScriptInput>(std::move(*parsed));
    t_->platform.AttachInput(script_.get());
    // Set after the state is copied in, which would overwrite it.
    t_->game.state.gameStartTime = start;
    Await(t_->platform, FinishGame(t_->game));
    s = t_->game.state;
  }

  std::filesystem::path dataFile_;
  std::unique_ptr<TestGame> t_;
  std::unique_ptr<ScriptInput> script_;
};

TEST_F(FinishGameTest, AGameThatOnlyTiesTheRecordReplacesNothing) {
  GameState s;
  s.bestName = "Best";
  s.bestScore = 5000;
  s.score = 5000;
  s.totalPlayMinutes = 10;
  s.shotsFired = 4;
  s.shotsHit = 3;
  Finish(s, 1000, 1090);
  EXPECT_EQ(s.bestName, "Best");
  EXPECT_EQ(s.bestScore, 5000);
  // 90 seconds are 1.5 minutes, also added to the 10 already played; 3 hits in 4 shots make 75
  // percent.
  EXPECT_EQ(s.playMinutes, 1.5f);
  EXPECT_EQ(s.totalPlayMinutes, 11.5f);
  EXPECT_EQ(s.accuracyPercent, 75);
}

TEST_F(FinishGameTest, ABetterGameBecomesTheRecord) {
  GameState s;
  s.bestScore = 100;
  s.score = 12345;
  s.bossEnergy = -1;
  s.episode = 3;
  s.level = 3;
  s.health = 4;
  s.cheatBonus = 10;
  Finish(s, 1000, 1600);
  EXPECT_EQ(s.bestScore, 12345);
  EXPECT_EQ(s.bestBossEnergy, -1);
  EXPECT_EQ(s.bestEpisode, 3);
  EXPECT_EQ(s.bestLevel, 3);
  EXPECT_EQ(s.bestHealth, 4);
  EXPECT_EQ(s.bestPlayMinutes, 10);
  EXPECT_EQ(s.bestAccuracy, 0);  // no shot fired
  EXPECT_EQ(s.bestCheatBonus, 10);
}

TEST_F(FinishGameTest, AGameAcrossMidnightCountsIntoTheNextDay) {
  GameState s;
  // The end reads lower than the start, so a day is added: 60 + 86400 - 86340 = 120 seconds.
  Finish(s, 86340, 60);  // 23:59:00 to 00:01:00
  EXPECT_EQ(s.playMinutes, 2);
}

}  // namespace
}  // namespace purnakka
