/*
 * Feeds argument lists to ParseOptions and checks both outcomes: a refusal carries no options but
 * an error text, a success carries the filled Options. The tests pair up at the limits, with the
 * last accepted value in one and the first refused in another, so a changed bound has to be
 * changed in both places.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace purnakka {
namespace {

TEST(ParseOptionsTest, RefusesBadCommandLinesWithOneLine) {
  // Each entry is a whole command line. 86400 is one second past the last of a day, and
  // 1099511627777 is 2^40 + 1, one above the highest frame taken.
  const std::vector<std::vector<std::string>> refused = {
      {"--bogus"},
      {"--seed"},
      {"--seed", "-3"},
      {"--seed", "12x"},
      {"--frames", "0"},
      {"--headless", "--frames", "many"},
      {"--screenshot", "100"},
      {"--screenshot", "x:out.png"},
      {"--screenshot", "5:"},
      {"--speed", "0"},
      {"--scale", "0"},
      {"--clock", "86400"},
      {"--frames", "10"},  // bounds headless runs only
      {"--autoplay", "--input", "x.txt"},
      {"--timedemo", "a.txt", "--input", "b.txt"},
      {"--data", ""},
      {"--headless", "--frames", "1099511627777"},
      {"--screenshot", "1099511627777:a.png"},
  };
  for (const auto& args : refused) {
    OptionsResult r = ParseOptions(args);
    EXPECT_FALSE(r.options) << args[0];
    EXPECT_FALSE(r.error.empty()) << args[0];
    // The error has to stay one line, without even a newline at its end.
    EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
  }
}

TEST(ParseOptionsTest, TakesEveryOption) {
  OptionsResult r = ParseOptions(
      {"--headless", "--seed",           "4294967295", "--frames", "250",    "--screenshot",
       "10:a.png",   "--screenshot",     "20:b:c.png", "--data",   "my.dat", "--speed",
       "150",        "--clock",          "86399.5",    "--trace",  "t.txt",  "--frame-hashes",
       "h.txt",      "--autoplay-games", "2",          "--record", "r.txt"});
  ASSERT_TRUE(r.options) << r.error;
  const Options& o = *r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.seed, 4294967295u);
  EXPECT_EQ(o.frames, 250);
  EXPECT_EQ(o.screenshots.at(10), "a.png");
  // Only the first colon separates frame from path, so "20:b:c.png" keeps the second in the file
  // name.
  EXPECT_EQ(o.screenshots.at(20), "b:c.png");
  EXPECT_EQ(o.dataFile, "my.dat");
  EXPECT_EQ(o.speedPercent, 150);
  EXPECT_EQ(o.clock, 86399.5);
  // No --autoplay was given: asking for a number of autoplay games turns it on.
  EXPECT_TRUE(o.autoplay);
  EXPECT_EQ(o.autoplayGames, 2);
  EXPECT_EQ(o.recordFile, "r.txt");
}

TEST(ParseOptionsTest, TakesAFrameOfTwoToTheFortieth) {
  OptionsResult r = ParseOptions(
      {"--headless", "--frames", "1099511627776", "--screenshot", "1099511627776:a.png"});
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_EQ(r.options->frames, std::int64_t{1} << 40);
  EXPECT_EQ(r.options->screenshots.count(std::int64_t{1} << 40), 1u);
}

// Neither --headless nor --input is passed; --timedemo has to set both.
TEST(ParseOptionsTest, TimedemoPlaysItsScriptHeadless) {
  OptionsResult r = ParseOptions({"--timedemo", "game.txt"});
  ASSERT_TRUE(r.options);
  EXPECT_TRUE(r.options->headless);
  EXPECT_EQ(r.options->inputFile, "game.txt");
}

}  // namespace
}  // namespace purnakka
