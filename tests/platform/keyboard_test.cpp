#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "backends/headless/headless_backend.h"
#include "host_input/input_script.h"
#include "machine/key_buffer.h"
#include "machine/line_input.h"
#include "outputs/png_writer.h"
#include "support/program_run.h"
#include "support/run_task.h"
#include "support/screen_text.h"
#include "support/test_game.h"

namespace purnakka {
namespace {

using testing::Await;
using testing::TestGame;

TEST(KeyBufferTest, KeepsOrderAndDropsKeysBeyondItsSize) {
  KeyBuffer keys;
  for (int i = 0; i < 20; ++i)
    keys.Push(std::string(1, static_cast<char>('a' + i)));
  EXPECT_EQ(keys.size(), KeyBuffer::kCapacity);
  std::string read;
  for (std::string k; !(k = keys.Pop()).empty();)
    read += k;
  EXPECT_EQ(read, "abcdefghijklmno");
  EXPECT_EQ(keys.Pop(), "");
}

TEST(ReadKeyTest, GivesNothingOneCharacterOrAnExtendedKey) {
  TestGame t;
  EXPECT_EQ(t.platform.ReadKey(), "");
  t.platform.PushKey(" ");
  t.platform.PushKey(std::string("\0K", 2));
  EXPECT_EQ(t.platform.ReadKey(), " ");
  const std::string left = t.platform.ReadKey();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0], '\0');
  EXPECT_EQ(left[1], 'K');
  EXPECT_EQ(t.platform.ReadKey(), "");
}

TEST(LineInputItemTest, TakesOneItemOrAsksAgain) {
  struct Case {
    const char* line;
    std::optional<std::string> item;
  };
  const Case cases[] = {
      {"", ""},
      {"   halkoa   ", "halkoa"},
      {"\t halkoa", "halkoa"},
      {"Pepe", "Pepe"},
      {"\"  quoted, with comma \"", "  quoted, with comma "},
      {"  \"Pepe\"", "Pepe"},
      {"\"Pepe\"   ", "Pepe"},
      {"\"unclosed, runs on", "unclosed, runs on"},
      {"a,b", std::nullopt},
      {"\"Pepe\" x", std::nullopt},
      {"\"Pepe\",", std::nullopt},
      {"N\x84pp\x94", "N\x84pp\x94"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParseLineInputItem(c.line), c.item) << c.line;
}

TEST(LineInputTest, EchoesEditsAndEndsWithEnter) {
  TestGame t;
  // The line input drops keys typed before it starts, so the keys arrive from a script.
  Result<InputScript> parsed = ParseInputScript(
      "purnakka-input 1\n0 key a\n0 key x\n0 key backspace\n0 key b\n0 key enter\n");
  ASSERT_TRUE(parsed) << parsed.failure().reason;
  ScriptInput script(std::move(*parsed));
  t.platform.AttachInput(&script);
  t.screen().SetColour(12);
  EXPECT_EQ(Await(t.platform, t.platform.LineInput()), "ab");
  EXPECT_EQ(t.screen().cursorRow(), 2);
  EXPECT_EQ(t.screen().cursorColumn(), 1);
  // "? ab" in colour 12 on row 1: the cells of '?', 'a' and 'b' have light red pixels.
  for (int column : {0, 2, 3}) {
    int red = 0;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        red += t.Pixel(column * 8 + x, y) == 12;
    EXPECT_GT(red, 0) << column;
  }
}

// What the prompt shows while the player edits: every key goes through the echo and Backspace,
// which no frame hash sees (the prompt is drawn without a flip).
TEST(LineInputTest, EditsShowOnThePromptAsTyped) {
  const std::string letters39 = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLM";
  std::string letters256;
  for (int i = 0; i < 256; ++i)
    letters256 += static_cast<char>('a' + i % 26);
  struct Case {
    const char* name;
    int row, column;  // where the prompt starts
    std::vector<std::string> keys;
    std::string line;
    std::vector<std::string> rows;  // the text rows from the prompt's row on
    int cursorRow, cursorColumn;    // after Enter
  };
  auto each = [](const std::string& text) {
    std::vector<std::string> keys;
    for (char c : text)
      keys.emplace_back(1, c);
    return keys;
  };
  auto then = [](std::vector<std::string> keys, std::initializer_list<const char*> more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
  };
  const Case cases[] = {
      {"a letter replaced", 1, 1, {"a", "backspace", "b"}, "b", {"? b", ""}, 2, 1},
      {"Backspace on an empty line", 5, 1, {"backspace", "backspace", "z"}, "z", {"? z"}, 6, 1},
      // "? " and 38 letters fill the row; the 39th wraps. Two Backspaces take it and the last
      // letter of the row above, whose cell at column 40 is blanked.
      {"Backspace across the wrap",
       1,
       1,
       then(each(letters39), {"backspace", "backspace"}),
       letters39.substr(0, 37),
       {"? " + letters39.substr(0, 37), ""},
       2,
       1},
      {"the longest line",
       1,
       1,
       each(letters256),
       letters256.substr(0, 255),
       // 257 cells: six full rows and 17 cells of the seventh.
       {"? " + letters256.substr(0, 38), letters256.substr(38, 40), letters256.substr(78, 40),
        letters256.substr(118, 40), letters256.substr(158, 40), letters256.substr(198, 40),
        letters256.substr(238, 17), ""},
       8,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    // The line input drops keys typed before it starts, so the keys arrive from a script.
    std::string text = "purnakka-input 1\n";
    for (const std::string& key : c.keys)
      text += "0 key " + key + "\n";
    text += "0 key enter\n";
    Result<InputScript> parsed = ParseInputScript(text);
    ASSERT_TRUE(parsed) << parsed.failure().reason;
    ScriptInput script(std::move(*parsed));
    t.platform.AttachInput(&script);
    t.screen().Locate(c.row, c.column);
    EXPECT_EQ(Await(t.platform, t.platform.LineInput()), c.line);
    for (std::size_t i = 0; i < c.rows.size(); ++i)
      EXPECT_EQ(testing::TextAt(t.drawn(), c.row + static_cast<int>(i), 1), c.rows[i]) << i;
    EXPECT_EQ(t.screen().cursorRow(), c.cursorRow);
    EXPECT_EQ(t.screen().cursorColumn(), c.cursorColumn);
  }
}

TEST(LineInputTest, SaysRedoFromStartAndAsksAgainOnTheNextRow) {
  TestGame t;
  Result<InputScript> parsed =
      ParseInputScript("purnakka-input 1\n0 line Pepe, the first\n0 line \"Pepe, the first\"\n");
  ASSERT_TRUE(parsed) << parsed.failure().reason;
  ScriptInput script(std::move(*parsed));
  t.platform.AttachInput(&script);
  t.screen().Locate(8, 1);
  EXPECT_EQ(Await(t.platform, t.platform.LineInput()), "Pepe, the first");
  EXPECT_EQ(t.screen().cursorRow(), 11);  // 8: the refused line, 9: "Redo from start", 10: again
}

TEST(LineInputTest, EndsWhenNoKeyCanComeAnyMore) {
  TestGame t;               // headless, no script: nothing will ever be typed
  t.platform.PushKey("z");  // typed before the prompt: not part of the line
  EXPECT_EQ(Await(t.platform, t.platform.LineInput()), "");
}

// A prompt draws on the page on view, and the next screen draws over it before its first flip;
// a screenshot due meanwhile is taken when Enter ends the line.
TEST(LineInputTest, AScreenshotDueCatchesThePromptWhenTheLineIsDone) {
  testing::ScratchDirectory dir;
  PlatformSettings settings;
  settings.screenshots[0] = (dir / "prompt.png").string();
  TestGame t(settings);
  Result<InputScript> parsed = ParseInputScript("purnakka-input 1\n0 line halkoa\n");
  ASSERT_TRUE(parsed);
  ScriptInput script(std::move(*parsed));
  t.platform.AttachInput(&script);
  t.screen().Print("Kirjoita salasana");
  t.screen().EndLine();
  EXPECT_EQ(Await(t.platform, t.platform.LineInput()), "halkoa");
  ASSERT_TRUE(std::filesystem::exists(dir / "prompt.png"));
  ASSERT_TRUE(WritePagePng((dir / "expected.png").string(), t.screen().shown()));
  EXPECT_EQ(testing::ReadFileText(dir / "prompt.png"), testing::ReadFileText(dir / "expected.png"));
  t.screen().Clear();  // the next screen: the screenshot is not taken again
  t.platform.Finish();
  EXPECT_EQ(testing::ReadFileText(dir / "prompt.png"), testing::ReadFileText(dir / "expected.png"));
}

// A live keyboard whose presses are queued by the test: each look takes what is queued.
class PressingBackend final : public HeadlessBackend {
 public:
  std::vector<std::string> queued;
  void TakeEvents(std::vector<InputEvent>& events) override {
    for (std::string& name : queued)
      events.push_back({InputEvent::Kind::kPress, std::move(name), 0});
    queued.clear();
  }
  bool HasLiveKeyboard() const override { return true; }
};

// The player going away pauses the game as P does, but only where a P means the pause: between
// the frames of play. The pause itself (an idle wait) would end at a P, the title screen does not
// pause, and a prompt would take it as a letter.
TEST(AwayTest, GivesAPOnlyBetweenTheFramesOfPlay) {
  enum class Where { kFrame, kIdleWait, kPrompt };
  struct Case {
    const char* name;
    bool inPlay;
    Where where;
    std::string key;  // what the game then reads (at the prompt: the line typed)
  };
  const Case cases[] = {
      {"a frame of play", true, Where::kFrame, "p"},
      {"a frame of the title screen", false, Where::kFrame, ""},
      {"the pause", true, Where::kIdleWait, ""},
      {"the name prompt", true, Where::kPrompt, ""},
  };
  for (const Case& c : cases) {
    PressingBackend backend;
    Platform platform(backend);
    platform.SetInPlay(c.inPlay);
    backend.queued = {"away"};
    std::string read;
    switch (c.where) {
      case Where::kFrame:
        Await(platform, platform.WaitForRetrace());
        read = platform.ReadKey();
        break;
      case Where::kIdleWait:
        Await(platform, platform.IdleWait());
        read = platform.ReadKey();
        break;
      case Where::kPrompt:
        backend.queued.push_back("enter");
        read = Await(platform, platform.LineInput());
        break;
    }
    EXPECT_EQ(read, c.key) << c.name;
  }
}

}  // namespace
}  // namespace purnakka
