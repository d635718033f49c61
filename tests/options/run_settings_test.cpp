/*
 * Checks how Options become the two structures a run is started with: WindowSettingsFor fills the
 * window's and PlatformSettingsFor the platform's. Most tests start from a command line through
 * Parsed, so they cover parsing and conversion together; choices that come from the settings file
 * are put into Options by hand.
 */
#include "options/run_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace purnakka {
namespace {

// Falls back to default Options after recording the failure, so a refused command line fails the
// test without reading a result that is not there.
Options Parsed(const std::vector<std::string>& args) {
  Result<Options> r = ParseOptions(args);
  EXPECT_TRUE(r) << r.failure().reason;
  return r ? *r : Options{};
}

TEST(RunSettingsTest, TheWindowIsAsTheCommandLineAsks) {
  struct Row {
    std::vector<std::string> args;
    int scale;
    bool fullscreen;
    bool keepAspect;
  };
  // The window keeps the aspect unless told otherwise, so keepAspect is the opposite of the
  // option's noAspect.
  const Row rows[] = {
      {.args = {}, .scale = 3, .fullscreen = false, .keepAspect = true},
      {.args = {"--no-aspect"}, .scale = 3, .fullscreen = false, .keepAspect = false},
      {.args = {"--fullscreen"}, .scale = 3, .fullscreen = true, .keepAspect = true},
      {.args = {"--scale", "16"}, .scale = 16, .fullscreen = false, .keepAspect = true},
  };
  for (const Row& row : rows) {
    const WindowSettings window = WindowSettingsFor(Parsed(row.args));
    const std::string name = row.args.empty() ? "(none)" : row.args[0];
    EXPECT_EQ(window.scale, row.scale) << name;
    EXPECT_EQ(window.fullscreen, row.fullscreen) << name;
    EXPECT_EQ(window.keepAspect, row.keepAspect) << name;
  }
}

TEST(RunSettingsTest, TheSettingsFilesChoicesReachTheWindowAndThePlatform) {
  Options o;
  o.windowWidth = 1000;
  o.windowHeight = 750;
  o.keys.Bind(GameAction::kFire, {"lctrl"});
  o.pad.Bind(GameAction::kFire, {PadControl::kB});
  const WindowSettings window = WindowSettingsFor(o);
  EXPECT_EQ(window.width, 1000);
  EXPECT_EQ(window.height, 750);
  EXPECT_EQ(window.pad.ControlsOf(GameAction::kFire), std::vector<PadControl>{PadControl::kB});
  // The icon is square, with one element for each pixel.
  EXPECT_EQ(window.icon.size(), static_cast<std::size_t>(window.iconSize * window.iconSize));
  // The key bindings reach the platform as a lookup from host key to DOS key: lctrl, bound to fire
  // above, gives a space.
  EXPECT_EQ(PlatformSettingsFor(o).keys.DosKeyFor("lctrl"), " ");
}

TEST(RunSettingsTest, OnlyAHeadlessRunHasAFrameBound) {
  struct Row {
    std::vector<std::string> args;
    std::int64_t frameLimit;
  };
  // Zero stands for no bound. --timedemo implies a headless run, so it gets the same bound as
  // --headless; --frames replaces that bound.
  const Row rows[] = {
      {.args = {}, .frameLimit = 0},
      {.args = {"--headless"}, .frameLimit = kHeadlessFrameBound},
      {.args = {"--headless", "--frames", "100"}, .frameLimit = 100},
      {.args = {"--timedemo", "game.txt"}, .frameLimit = kHeadlessFrameBound},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(PlatformSettingsFor(Parsed(row.args)).frameLimit, row.frameLimit)
        << (row.args.empty() ? "(none)" : row.args.back());
  }
}

TEST(RunSettingsTest, TheFilesAndTheRunAreHandedOn) {
  // Each value differs from the others, so two fields swapped on the way would show.
  const PlatformSettings settings = PlatformSettingsFor(
      Parsed({"--data", "d.dat", "--speed", "50", "--seed", "7", "--trace", "t.txt", "--record",
              "r.txt", "--frame-hashes", "h.txt", "--headless", "--screenshot", "5:a.png"}));
  EXPECT_EQ(settings.dataFile, "d.dat");
  EXPECT_EQ(settings.speedPercent, 50);
  EXPECT_EQ(settings.seed, 7u);
  EXPECT_EQ(settings.traceFile, "t.txt");
  EXPECT_EQ(settings.recordFile, "r.txt");
  EXPECT_EQ(settings.frameHashFile, "h.txt");
  EXPECT_EQ(settings.screenshots.at(5), "a.png");
}

}  // namespace
}  // namespace purnakka
