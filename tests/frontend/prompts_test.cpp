/*
 * Types scripted lines into the password and name prompts of a test game, and checks what lands in
 * the game state and what stands on the screen. Typing builds the game and its input together; a
 * test then sets up state and pages, runs AskPassword or AskName through Await, and looks at the
 * outcome. State and pages have to be set before Await, since the whole question and answer takes
 * place inside it.
 */
#include "frontend/prompts.h"

#include <gtest/gtest.h>

#include <memory>

#include "host_input/input_script.h"
#include "support/run_task.h"
#include "support/screen_text.h"
#include "support/test_game.h"

namespace purnakka {
namespace {

using testing::Await;
using testing::ColourAt;
using testing::TestGame;
using testing::TextAt;

// A game whose player types these lines (script form, one "line" event each).
struct Typing {
  explicit Typing(const std::string& lines) {
    // The header line is added here, so that a case gives bare events. A script that does not
    // parse marks the test as failed and leaves input null.
    Result<InputScript> parsed = ParseInputScript("purnakka-input 1\n" + lines);
    EXPECT_TRUE(parsed) << parsed.failure().reason;
    if (parsed) input = std::make_unique<ScriptInput>(std::move(*parsed));
    t.platform.AttachInput(input.get());
  }
  const Page& shown() { return t.screen().shown(); }

  TestGame t;
  // AttachInput gets a bare pointer and the script stays owned here, so a Typing has to live as
  // long as its prompt runs.
  std::unique_ptr<ScriptInput> input;
};

// The lines are UTF-8, the result is in code page 437: the two bytes C3 A4 go in and the one byte
// 84 comes out.
struct TypedCase {
  const char* name;
  const char* lines;
  const char* result;
};

class PromptTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(PromptTest, PasswordAndNameTakeTheTypedItem) {
  Typing password(GetParam().lines);
  // An old value shows that the typed text replaces what was there and is not added to it.
  password.t.state().passwordText = "old";
  Await(password.t.platform, AskPassword(password.t.game));
  EXPECT_EQ(password.t.state().passwordText, GetParam().result);

  Typing name(GetParam().lines);
  name.t.state().bestName = "old";
  Await(name.t.platform, AskName(name.t.game));
  EXPECT_EQ(name.t.state().bestName, GetParam().result);
}

// A bare comma makes the prompt refuse the line and take the next one; between quotes the comma is
// kept and the quotes go.
INSTANTIATE_TEST_SUITE_P(
    Lines, PromptTest,
    ::testing::Values(TypedCase{"Empty", "0 line \n", ""},
                      TypedCase{"BlanksAround", "0 line   kuusiputo  \n", "kuusiputo"},
                      TypedCase{"QuotedComma", "0 line \"Pe,pe\"\n", "Pe,pe"},
                      TypedCase{"QuotesAroundTheLine", "0 line \"Pepe\"\n", "Pepe"},
                      TypedCase{"UmlautsAreCodePage437", "0 line J\xC3\xA4\xC3\xB6\n", "J\x84\x94"},
                      TypedCase{"CommaIsRefused", "0 line Pe,pe\n0 line Pepe\n", "Pepe"},
                      // Typed key by key, the space is a letter like the others.
                      TypedCase{"KeyByKeyKeepsTheSpaces",
                                "0 key k\n0 key u\n0 key u\n0 key s\n0 key i\n0 key space\n"
                                "0 key p\n0 key u\n0 key t\n0 key o\n0 key enter\n",
                                "kuusi puto"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AskPassword, AsksOnTheShownPage) {
  Typing typing("0 line halkoa\n");
  // Drawing starts on page 1 while page 0 is shown: unless the prompt changes the draw page, the
  // question is written where the player cannot see it.
  typing.t.platform.SelectPage(1, 0);
  typing.t.state().shownPage = 0;
  Await(typing.t.platform, AskPassword(typing.t.game));
  EXPECT_EQ(typing.t.screen().drawPage(), 0);
  EXPECT_EQ(typing.t.screen().shownPage(), 0);
  EXPECT_EQ(typing.t.state().shownPage, 0);
  EXPECT_EQ(TextAt(typing.shown(), 6, 1), "Kirjoita salasana");
  EXPECT_EQ(ColourAt(typing.shown(), 6, 1), 15);
  EXPECT_EQ(TextAt(typing.shown(), 8, 1), "? halkoa");
  EXPECT_EQ(ColourAt(typing.shown(), 8, 1), 12);
}

TEST(AskName, ShowsTheScoreAndRedoesARefusedLine) {
  Typing typing("0 line Pe,pe\n0 line Pepe\n");
  typing.t.state().score = 12345;
  typing.t.state().shownPage = 1;
  // The other way round from the password's test: page 1 is shown, and the prompt has to bring
  // page 0 forward.
  typing.t.platform.SelectPage(0, 1);
  typing.t.platform.display().Box(0, 0, 319, 199, 5);  // whatever was on page 0 goes
  Await(typing.t.platform, AskName(typing.t.game));
  EXPECT_EQ(typing.t.screen().shownPage(), 0);
  EXPECT_EQ(typing.t.state().shownPage, 1) << "the next frame flips as before";
  const Page& page = typing.shown();
  EXPECT_EQ(TextAt(page, 1, 1), "");
  EXPECT_EQ(TextAt(page, 6, 1), "Pisteet - 12345");
  EXPECT_EQ(TextAt(page, 9, 1), "Kirjoita nimesi");
  // The refused line stays on the screen, with the message below it and the question again below
  // that: rows 11, 12 and 13.
  EXPECT_EQ(TextAt(page, 11, 1), "? Pe,pe");
  EXPECT_EQ(TextAt(page, 12, 1), "Redo from start");
  EXPECT_EQ(TextAt(page, 13, 1), "? Pepe");
  EXPECT_EQ(ColourAt(page, 13, 1), 12);
}

// In English the prompts speak English and still take the Finnish letters.
TEST(Prompts, InEnglishTakeUmlautsToo) {
  Typing password("0 line h\xC3\xA4\xC3\xB6\n");
  password.t.game.language = Language::kEnglish;
  Await(password.t.platform, AskPassword(password.t.game));
  EXPECT_EQ(password.t.state().passwordText, "h\x84\x94");
  EXPECT_EQ(TextAt(password.shown(), 6, 1), "Enter the password");
  EXPECT_EQ(TextAt(password.shown(), 8, 1), "? h\x84\x94");

  Typing name("0 line P\xC3\xB6p\xC3\xB6\n");
  name.t.game.language = Language::kEnglish;
  name.t.state().score = 3030;
  Await(name.t.platform, AskName(name.t.game));
  EXPECT_EQ(name.t.state().bestName, "P\x94p\x94");
  // The score takes row 6, so the name's heading and answer stand on rows 9 and 11, three below
  // the password's 6 and 8.
  EXPECT_EQ(TextAt(name.shown(), 6, 1), "Score - 3030");
  EXPECT_EQ(TextAt(name.shown(), 9, 1), "Enter your name");
  EXPECT_EQ(TextAt(name.shown(), 11, 1), "? P\x94p\x94");
}

}  // namespace
}  // namespace purnakka
