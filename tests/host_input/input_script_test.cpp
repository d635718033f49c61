#include "host_input/input_script.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "machine/cp437.h"
#include "support/run_task.h"
#include "support/test_game.h"

namespace purnakka {
namespace {

using testing::Await;

TEST(InputScriptTest, ReadsEveryKindOfEvent) {
  Result<InputScript> parsed = ParseInputScript(
      "# made by hand\n"
      "purnakka-input 1\r\n"
      "\n"
      "seed 77\n"
      "0 key space\n"
      "  5 key left   \n"
      "5 key \"\n"
      "6 key #\n"
      "7 key code:207\n"
      "8 key \xC3\xA4\n"  // ä in UTF-8
      "9 line   halkoa  \n"
      "9 clock 43200.5\n"
      "12 quit\n");
  ASSERT_TRUE(parsed) << parsed.failure().reason;
  const InputScript& s = *parsed;
  EXPECT_EQ(s.seed, 77u);
  ASSERT_EQ(s.events.size(), 9u);
  const std::vector<std::string> keys = {" ", std::string("\0K", 2), "\"", "#", "\xCF", "\x84"};
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(s.events[i].event.kind, InputEvent::Kind::kKey);
    EXPECT_EQ(s.events[i].event.text, keys[i]) << i;
  }
  EXPECT_EQ(s.events[1].frame, 5);
  EXPECT_EQ(s.events[6].event.kind, InputEvent::Kind::kLine);
  EXPECT_EQ(s.events[6].event.text, "  halkoa  ");
  EXPECT_EQ(s.events[7].event.kind, InputEvent::Kind::kClock);
  EXPECT_EQ(s.events[7].event.clock, 43200.5f);
  EXPECT_EQ(s.events[8].event.kind, InputEvent::Kind::kQuit);
}

TEST(InputScriptTest, RefusesBadLinesNamingThem) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"0 key space\n", "line 1"},
      {"purnakka-input 2\n", "line 1"},
      {"purnakka-input 1\n0 key spacebar\n", "line 2: unknown key \"spacebar\""},
      {"purnakka-input 1\n\n0 jump\n", "line 3: unknown event"},
      {"purnakka-input 1\nten key a\n", "line 2: the frame"},
      {"purnakka-input 1\n5 key a\n4 key b\n", "line 3: frames must not decrease"},
      {"purnakka-input 1\n1 clock soon\n", "line 2: the clock"},
      {"purnakka-input 1\nseed -1\n", "line 2: the seed"},
      {"purnakka-input 1\n1 key code:0\n", "line 2"},
      {"purnakka-input 1\n1 line \xE2\x82\xAC\n",
       "line 2"},  // the euro sign is not in the code page
      {"", "version line"},
  };
  for (const Case& c : cases) {
    Result<InputScript> parsed = ParseInputScript(c.text);
    ASSERT_FALSE(parsed) << c.text;
    EXPECT_NE(parsed.failure().reason.find(c.error), std::string::npos) << parsed.failure().reason;
  }
}

// The largest seed and frame a script may hold, and one past each: the bounds hold wherever a
// long has 32 bits.
TEST(InputScriptTest, TakesTheLargestSeedAndFrameAndRefusesOneMore) {
  Result<InputScript> parsed =
      ParseInputScript("purnakka-input 1\nseed 4294967295\n1099511627776 key space\n");
  ASSERT_TRUE(parsed) << parsed.failure().reason;
  EXPECT_EQ(parsed->seed, 4294967295u);
  ASSERT_EQ(parsed->events.size(), 1u);
  EXPECT_EQ(parsed->events[0].frame, std::int64_t{1} << 40);
  EXPECT_FALSE(ParseInputScript("purnakka-input 1\nseed 4294967296\n"));
  EXPECT_FALSE(ParseInputScript("purnakka-input 1\n1099511627777 key space\n"));
}

TEST(InputScriptTest, KeyNamesRoundTrip) {
  for (int byte = 1; byte < 256; ++byte) {
    const std::string key(1, static_cast<char>(byte));
    EXPECT_EQ(KeyFromName(KeyName(key)), key) << byte;
  }
  for (char scan : {'K', 'M', 'H', 'P', ';'}) {
    const std::string key{'\0', scan};
    EXPECT_EQ(KeyFromName(KeyName(key)), key) << scan;
  }
}

// A typed line goes into a recording as Cp437ToUtf8 writes it: every byte a prompt can take,
// the control bytes of code page 437 (the section sign is byte 21) and byte 0 included, comes
// back the same, and the script holds no control character that could break its lines.
TEST(InputScriptTest, ATypedLineOfAnyBytesComesBackFromTheScript) {
  std::string everyByte;
  for (int byte = 0; byte < 256; ++byte)
    everyByte += static_cast<char>(byte);
  for (const std::string& typed : {everyByte, std::string("Pe\x15pe"), std::string("\r"),
                                   std::string(" \n "), std::string(1, '\0')}) {
    const std::string written = Cp437ToUtf8(typed);
    for (unsigned char c : written)
      ASSERT_TRUE(c >= 0x20 && c != 0x7F) << "control byte " << int{c} << " in the script";
    Result<InputScript> parsed = ParseInputScript("purnakka-input 1\n7 line " + written + "\n");
    ASSERT_TRUE(parsed) << parsed.failure().reason;
    ASSERT_EQ(parsed->events.size(), 1u);
    EXPECT_EQ(parsed->events[0].event.text, typed);
  }
  // Written by hand, the signs read as the bytes a prompt shows them for.
  Result<InputScript> parsed =
      ParseInputScript("purnakka-input 1\n0 line \xC2\xA7\xC2\xB6\xE2\x90\x80\n");
  ASSERT_TRUE(parsed) << parsed.failure().reason;
  EXPECT_EQ(parsed->events[0].event.text, std::string("\x15\x14\0", 3));
}

TEST(ScriptInputTest, DeliversByFrameButAtOnceWhileTheGameWaits) {
  Result<InputScript> parsed =
      ParseInputScript("purnakka-input 1\n0 key a\n3 key b\n3 clock 5\n9 key c\n9 key d\n");
  ASSERT_TRUE(parsed);
  ScriptInput input(std::move(*parsed));
  std::vector<InputEvent> events;
  input.Pump(2, false, events);
  ASSERT_EQ(events.size(), 1u);
  input.Pump(3, false, events);
  ASSERT_EQ(events.size(), 2u);
  input.Pump(3, true, events);  // waiting: the next key comes at once, one at a time
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[2].text, "c");
  EXPECT_FALSE(input.Exhausted());
  float clock = 0;
  EXPECT_TRUE(input.TakeClock(clock));
  EXPECT_EQ(clock, 5.0f);
  EXPECT_FALSE(input.TakeClock(clock));
  input.Pump(9, false, events);
  EXPECT_EQ(events.back().text, "d");
  EXPECT_TRUE(input.Exhausted());
}

// As on the keyboard, a scripted key that finds the buffer full is dropped, not kept back: the
// keys after it come at their own frames.
TEST(ScriptInputTest, AKeyThatFindsTheBufferFullIsDropped) {
  std::string script = "purnakka-input 1\n";
  for (char key = 'a'; key < 'a' + 20; ++key)
    script += std::string("0 key ") + key + "\n";
  script += "1 key z\n";
  Result<InputScript> parsed = ParseInputScript(script);
  ASSERT_TRUE(parsed) << parsed.failure().reason;
  ScriptInput input(std::move(*parsed));
  testing::TestGame t;
  t.platform.AttachInput(&input);
  const auto readAll = [&] {
    std::string read;
    for (std::string k; !(k = t.platform.ReadKey()).empty();)
      read += k;
    return read;
  };
  Await(t.platform, t.platform.SetDisplayMode());  // the keys due before the first frame
  EXPECT_EQ(readAll(), "abcdefghijklmno");
  t.platform.FlipPages(1, 0);
  Await(t.platform, t.platform.WaitForRetrace());  // the keys of frame 1
  EXPECT_EQ(readAll(), "z");
  EXPECT_TRUE(input.Exhausted());
}

}  // namespace
}  // namespace purnakka
