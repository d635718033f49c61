/*
 * Tests the title screen by playing it from a script of keys. Title builds a game with a bounded
 * number of frames, attaches the parsed script as its input and runs ShowTitleScreen until it
 * returns, which starts the game, or ends the program with a status. The tests then look at what
 * is left behind: the game state, the count of presented frames and the page drawn last. State
 * that the screen reads on entry, such as the score and the record, has to be set before Run.
 * LevelTextFor and DrawTitleArt are also tested on their own.
 */
#include "frontend/title_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "graphics/graphics_atlas.h"
#include "host_input/input_script.h"
#include "support/run_task.h"
#include "support/screen_text.h"
#include "support/test_game.h"

namespace purnakka {
namespace {

using testing::Await;
using testing::ColourAt;
using testing::ProgramEnd;
using testing::TestGame;
using testing::TextAt;

// --- Level texts

struct LevelCase {
  float energy, episode, level, health;
  // Empty when no case fits, which the title screen treats in two ways: the last game's text is
  // kept, the record's becomes bugi.
  std::optional<std::string> text;
};

class LevelTextForTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelTextForTest, NamesWhereTheGameEnded) {
  const LevelCase& c = GetParam();
  const auto id = LevelTextFor(c.energy, c.episode, c.level, c.health);
  const auto text =
      id ? std::optional<std::string>(Text(Language::kFinnish, *id).text) : std::nullopt;
  EXPECT_EQ(text, c.text) << c.energy << " " << c.episode << " " << c.level << " " << c.health;
}

// The rows fix the order of the cases. Boss energy above 0 decides first, with the episode
// choosing among three texts, so energy 40 with health 5 is still a lost boss fight. Next, health
// above 0 means the boss is dead. What remains is an ordinary level, numbered episode * 3 + level
// + 1: episode 2, level 1 gives 8, kahdeksas. Episode and level must each be 0, 1 or 2 there, so
// 0.5, 3 and NaN give no text.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelTextForTest,
    ::testing::Values(
        // Lost in a boss fight: the level does not matter, nor does the health.
        LevelCase{.energy = 20,
                  .episode = 0,
                  .level = 3,
                  .health = -1,
                  .text = "ensimm\x84inen Vompanen"},
        LevelCase{.energy = 0.5f, .episode = 1, .level = 3, .health = 0, .text = "toinen Vompanen"},
        LevelCase{.energy = 40, .episode = 2, .level = 3, .health = 5, .text = "kolmas Vompanen"},
        LevelCase{.energy = 1, .episode = 3, .level = 3, .health = -1, .text = std::nullopt},
        // The boss is dead and the player alive, whatever the episode and level.
        LevelCase{
            .energy = 0, .episode = 3, .level = 3, .health = 10, .text = "Vompanen on kuollut!"},
        LevelCase{
            .energy = -2, .episode = 0, .level = 1, .health = 0.5f, .text = "Vompanen on kuollut!"},
        // Lost in an ordinary level: its ordinal number.
        LevelCase{.energy = 0, .episode = 0, .level = 0, .health = 0, .text = "ensimm\x84inen"},
        LevelCase{.energy = 0, .episode = 0, .level = 1, .health = -1, .text = "toinen"},
        LevelCase{.energy = 0, .episode = 0, .level = 2, .health = -1, .text = "kolmas"},
        LevelCase{.energy = 0, .episode = 1, .level = 0, .health = -1, .text = "nelj\x84s"},
        LevelCase{.energy = 0, .episode = 1, .level = 1, .health = -1, .text = "viides"},
        LevelCase{.energy = 0, .episode = 1, .level = 2, .health = -1, .text = "kuudes"},
        LevelCase{.energy = -1, .episode = 2, .level = 0, .health = -1, .text = "seitsem\x84s"},
        LevelCase{.energy = 0, .episode = 2, .level = 1, .health = -1, .text = "kahdeksas"},
        LevelCase{.energy = 0, .episode = 2, .level = 2, .health = -3, .text = "yhdeks\x84s"},
        // The boss and the player died in the same frame; and values no game gives.
        LevelCase{.energy = 0, .episode = 0, .level = 3, .health = -1, .text = std::nullopt},
        LevelCase{.energy = 0, .episode = 3, .level = 0, .health = 0, .text = std::nullopt},
        LevelCase{.energy = 0, .episode = 0.5f, .level = 0, .health = 0, .text = std::nullopt},
        LevelCase{
            .energy = NAN, .episode = NAN, .level = NAN, .health = NAN, .text = std::nullopt}));

// --- The title screen's loop, driven by a script of keys

struct Title {
  explicit Title(std::string script) : t(Bounded()) {
    Result<InputScript> parsed = ParseInputScript("purnakka-input 1\n" + script);
    EXPECT_TRUE(parsed) << parsed.failure().reason;
    if (parsed) input = std::make_unique<ScriptInput>(std::move(*parsed));
    t.platform.AttachInput(input.get());
    // As at start-up: keys due before the first frame come in.
    Await(t.platform, t.platform.SetDisplayMode());
    t.state().difficulty = 1;
  }
  // Runs the title screen; gives the status if it ended the program.
  std::optional<int> Run() {
    // The end of the program arrives here as a ProgramEnd exception. An empty result therefore
    // means that the screen returned by itself, as it does when space or enter starts the game.
    try {
      Await(t.platform, ShowTitleScreen(t.game));
    } catch (const ProgramEnd& end) {
      return end.status;
    }
    return std::nullopt;
  }

  // A title screen that never sees its key would wait for ever: the bound ends it.
  static PlatformSettings Bounded() {
    PlatformSettings settings;
    settings.frameLimit = 5000;
    return settings;
  }

  TestGame t;
  std::unique_ptr<ScriptInput> input;
};

enum class Shown { kArt, kKeys, kCast, kStats, kOther };

// Which page the last frame drew, by a mark only that page has.
Shown DrawnPage(TestGame& t) {
  // The draw page and not the visible one: the frame on which a key leaves the screen is drawn but
  // not presented.
  const Page& page = t.screen().page(t.screen().drawPage());
  if (page[0] == 3) return Shown::kArt;
  if (TextAt(page, 6, 1) == "N\x84pp\x84imet alkuruudussa") return Shown::kKeys;
  if (TextAt(page, 6, 1) == "Pahikset") return Shown::kCast;
  if (TextAt(page, 6, 1, 9) == "Pisteet -") return Shown::kStats;
  return Shown::kOther;
}

struct CycleCase {
  const char* name;
  float score;
  const char* keys;  // the script after the version line
  float titleTimer;  // when the space was read
  Shown page;
};

class TitleCycleTest : public ::testing::TestWithParam<CycleCase> {};

TEST_P(TitleCycleTest, SpaceStartsTheGameOnThePageOfItsFrame) {
  Title title(GetParam().keys);
  // The score is read on entry: with 0 the cycle opens at timer 0 on the art, with 1 at timer 500
  // on the statistics.
  title.t.state().score = GetParam().score;
  EXPECT_EQ(title.Run(), std::nullopt);
  EXPECT_EQ(title.t.state().titleTimer, GetParam().titleTimer);
  EXPECT_EQ(DrawnPage(title.t), GetParam().page);
}

// The timer moves one per frame, and the rows stand on both sides of the page changes: art 0 to
// 99, keys 100 to 299, cast 300 to 499, statistics 500 to 699, then 0 again. After a game, frame
// 200 is 500 + 200 = 700, which wraps to 0. A digit on frame 3 makes frame 4 read 101, so frame
// 202 reads 101 + 198 = 299 and frame 203 is the first of the cast.
INSTANTIATE_TEST_SUITE_P(
    Cycle, TitleCycleTest,
    ::testing::Values(CycleCase{.name = "FirstVisitOpensOnTheArt",
                                .score = 0,
                                .keys = "0 key space\n",
                                .titleTimer = 0,
                                .page = Shown::kArt},
                      CycleCase{.name = "LastArtFrame",
                                .score = 0,
                                .keys = "99 key space\n",
                                .titleTimer = 99,
                                .page = Shown::kArt},
                      CycleCase{.name = "KeyList",
                                .score = 0,
                                .keys = "100 key space\n",
                                .titleTimer = 100,
                                .page = Shown::kKeys},
                      CycleCase{.name = "LastKeyListFrame",
                                .score = 0,
                                .keys = "299 key space\n",
                                .titleTimer = 299,
                                .page = Shown::kKeys},
                      CycleCase{.name = "Cast",
                                .score = 0,
                                .keys = "300 key space\n",
                                .titleTimer = 300,
                                .page = Shown::kCast},
                      CycleCase{.name = "LastCastFrame",
                                .score = 0,
                                .keys = "499 key space\n",
                                .titleTimer = 499,
                                .page = Shown::kCast},
                      CycleCase{.name = "Statistics",
                                .score = 0,
                                .keys = "500 key space\n",
                                .titleTimer = 500,
                                .page = Shown::kStats},
                      CycleCase{.name = "LastFrameOfTheCycle",
                                .score = 0,
                                .keys = "699 key space\n",
                                .titleTimer = 699,
                                .page = Shown::kStats},
                      CycleCase{.name = "Wrap",
                                .score = 0,
                                .keys = "700 key space\n",
                                .titleTimer = 0,
                                .page = Shown::kArt},
                      CycleCase{.name = "AfterAGameOpensOnStatistics",
                                .score = 1,
                                .keys = "0 key space\n",
                                .titleTimer = 500,
                                .page = Shown::kStats},
                      CycleCase{.name = "AfterAGameArtComesSecond",
                                .score = 1,
                                .keys = "200 key space\n",
                                .titleTimer = 0,
                                .page = Shown::kArt},
                      // "2" on the statistics page: the key list from the next frame on...
                      CycleCase{.name = "DigitBringsTheKeyList",
                                .score = 1,
                                .keys = "3 key 2\n4 key space\n",
                                .titleTimer = 101,
                                .page = Shown::kKeys},
                      // ...for 199 frames, then the cast.
                      CycleCase{.name = "KeyListAfterTheDigit",
                                .score = 1,
                                .keys = "3 key 2\n202 key space\n",
                                .titleTimer = 299,
                                .page = Shown::kKeys},
                      CycleCase{.name = "CastAfterTheDigit",
                                .score = 1,
                                .keys = "3 key 2\n203 key space\n",
                                .titleTimer = 300,
                                .page = Shown::kCast}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TitleScreen, SpaceOnTheFirstFramePresentsNothing) {
  Title title("0 key space\n");
  title.Run();
  EXPECT_EQ(title.t.platform.framesPresented(), 0);
}

TEST(TitleScreen, WrapRestartsTheArtZoomingFromTwentyAndTheCast) {
  Title title("700 key space\n");
  title.Run();
  // The wrap sets the zoom to 20, and the art frame drawn at timer 0 takes it one step towards 4,
  // to 19. A first visit comes from the other side, from -20 to -19.
  EXPECT_EQ(title.t.state().titleZoom, 19) << "one art frame drawn after the wrap";
  EXPECT_EQ(title.t.state().castAnimFrame, 0);
}

struct MenuKeyCase {
  const char* key;  // script name
  float difficulty;
  float titleTimer;  // when the space after it was read
};

class MenuKeyTest : public ::testing::TestWithParam<MenuKeyCase> {};

TEST_P(MenuKeyTest, DigitsAndTheirFinnishShiftsChooseTheDifficulty) {
  // The space comes one frame after the key, so the timer tells what the key did: 101 if it jumped
  // to the key list, 1 if it was ignored and the cycle went on from 0.
  Title title(std::string("0 key ") + GetParam().key + "\n1 key space\n");
  title.t.state().difficulty = -1;  // shows which keys set it
  EXPECT_EQ(title.Run(), std::nullopt);
  EXPECT_EQ(title.t.state().difficulty, GetParam().difficulty);
  EXPECT_EQ(title.t.state().titleTimer, GetParam().titleTimer);
}

// The shifted signs are those on 1, 2 and 3 of a Finnish keyboard. The sign on 0 there is =, and
// it is not taken: the hidden 0 works only unshifted.
INSTANTIATE_TEST_SUITE_P(
    Keys, MenuKeyTest,
    ::testing::Values(MenuKeyCase{.key = "1", .difficulty = 1, .titleTimer = 101},
                      MenuKeyCase{.key = "!", .difficulty = 1, .titleTimer = 101},
                      MenuKeyCase{.key = "2", .difficulty = 2, .titleTimer = 101},
                      MenuKeyCase{.key = "\"", .difficulty = 2, .titleTimer = 101},
                      MenuKeyCase{.key = "3", .difficulty = 3, .titleTimer = 101},
                      MenuKeyCase{.key = "#", .difficulty = 3, .titleTimer = 101},
                      MenuKeyCase{.key = "0", .difficulty = 0, .titleTimer = 101},
                      // Not menu keys: nothing happens.
                      MenuKeyCase{.key = "4", .difficulty = -1, .titleTimer = 1},
                      MenuKeyCase{.key = "=", .difficulty = -1, .titleTimer = 1},
                      MenuKeyCase{.key = "j", .difficulty = -1, .titleTimer = 1},
                      MenuKeyCase{.key = "p", .difficulty = -1, .titleTimer = 1},
                      MenuKeyCase{.key = "up", .difficulty = -1, .titleTimer = 1},
                      MenuKeyCase{.key = "backspace", .difficulty = -1, .titleTimer = 1},
                      MenuKeyCase{.key = "ext:59", .difficulty = -1, .titleTimer = 1},
                      MenuKeyCase{.key = "code:207", .difficulty = -1, .titleTimer = 1}));

TEST(TitleScreen, HiddenKeyShowsJekkuOnAListThatNamesOnlyOneToThree) {
  Title title("0 key 0\n1 key space\n");
  title.Run();
  const Page& page = title.t.screen().page(title.t.screen().drawPage());
  EXPECT_EQ(TextAt(page, 8, 1), "    1 - 3   - vaikeustaso: JEKKU");
  // Column 28 is the J of JEKKU, counting from column 1: 1 - 3 stands in 5 to 9, the dash in 13,
  // vaikeustaso: in 15 to 26 and a blank in 27.
  EXPECT_EQ(ColourAt(page, 8, 28), 12);
}

TEST(TitleScreen, EnterAsksThePasswordThenStarts) {
  // Both script lines are due on frame 10, so the answer is there when the prompt asks. The blanks
  // around the word do not reach passwordText.
  Title title("10 key enter\n10 line  kuusiputo \n");
  EXPECT_EQ(title.Run(), std::nullopt);
  EXPECT_EQ(title.t.state().passwordText, "kuusiputo");
  EXPECT_EQ(title.t.platform.framesPresented(), 10) << "the frame of the key is not presented";
}

TEST(TitleScreen, EscapeEndsTheProgram) {
  Title title("5 key escape\n");
  EXPECT_EQ(title.Run(), 0);
  EXPECT_EQ(title.t.platform.framesPresented(), 5);
}

// --- What the title screen works out on entry

TEST(TitleScreen, FirstVisitOfARun) {
  Title title("0 key space\n");
  title.t.state().lastLevelText = "kept";
  title.Run();
  const GameState& s = title.t.state();
  EXPECT_EQ(s.lastLevelText, "ensimm\x84inen") << "energy, episode, level and health all 0";
  EXPECT_EQ(s.titleZoom, -19);
  EXPECT_EQ(s.castAnimFrame, 0);
}

TEST(TitleScreen, LastLevelTextStaysWhenNoCaseFits) {
  Title title("0 key space\n");
  GameState& s = title.t.state();
  s.lastLevelText = "toinen Vompanen";
  s.bossEnergy = 0;
  s.episode = 0;
  s.level = 3;
  s.health = -1;
  title.Run();
  EXPECT_EQ(s.lastLevelText, "toinen Vompanen");
}

// The gap between the cases ends differently for the record than for the last game: the old text
// is replaced by bugi rather than kept. Health 4 then makes the same record a boss win, because
// the text is worked out afresh on the next entry.
TEST(TitleScreen, RecordThatFitsNoCaseIsABug) {
  Title title("0 key space\n");
  GameState& s = title.t.state();
  s.bestLevelText = "kolmas";
  s.bestBossEnergy = -2;
  s.bestEpisode = 1;
  s.bestLevel = 3;
  s.bestHealth = -1;
  title.Run();
  EXPECT_EQ(s.bestLevelText, "bugi");
  s.bestHealth = 4;
  // The script's one space was used up by the first run; without another key the second would go
  // on to the frame limit.
  title.t.platform.PushKey(" ");
  title.Run();
  EXPECT_EQ(s.bestLevelText, "Vompanen on kuollut!");
}

// The check word fits the record at first, so the name stays. Changing bestCheatBonus alone, with
// the old check word left in place, is enough for the next entry to put jekutus in place of the
// name.
TEST(TitleScreen, RecordCheckRunsAtEveryEntry) {
  Title title("0 key space\n");
  GameState& s = title.t.state();
  s.bestName = "Pepe";
  s.bestScore = 100;
  s.bestCheckWord = "lanttu";
  title.Run();
  EXPECT_EQ(s.bestName, "Pepe");
  s.bestCheatBonus = 10;
  title.t.platform.PushKey(" ");
  title.Run();
  EXPECT_EQ(s.bestName, "jekutus");
}

// --- The title artwork

TEST(DrawTitleArt, ZoomSettlesAtFour) {
  struct Row {
    float from;
    int frames;
  };
  for (const Row row : {Row{-20, 24}, Row{20, 16}}) {
    TestGame t;
    t.state().titleZoom = row.from;
    // Stops one frame short, so that 4 is reached on exactly the last frame: 24 steps from -20, 16
    // from 20. The extra frame at the end shows that the zoom then stays.
    for (int i = 0; i < row.frames - 1; ++i)
      DrawTitleArt(t.game);
    EXPECT_NE(t.state().titleZoom, 4) << row.from;
    DrawTitleArt(t.game);
    EXPECT_EQ(t.state().titleZoom, 4) << row.from;
    DrawTitleArt(t.game);
    EXPECT_EQ(t.state().titleZoom, 4) << row.from;
  }
}

struct ArtCase {
  float zoom;
  // The box of the top piece's top-left cell and of the middle piece's top-left cell.
  int topX1, topY1, topX2, topY2;
  int midX1, midY1, midX2, midY2;
};

class DrawTitleArtTest : public ::testing::TestWithParam<ArtCase> {};

// One marked cell in each piece shows where the zoom puts it: a negative zoom mirrors the top
// piece left to right and turns the middle piece upside down.
TEST_P(DrawTitleArtTest, CellsFollowTheZoom) {
  TestGame t;
  GameState& s = t.state();
  // With the rest of the atlas transparent no neighbour hides a marked cell. Boxes do overlap: at
  // zoom 4 the cells stand 4 pixels apart but cover 5, and at zoom 0 all columns of the top piece
  // share one place.
  s.graphicsAtlas.fill(kTransparent);
  s.graphicsAtlas[kTitleTopSprite] = 14;
  s.graphicsAtlas[kTitleMiddleSprite] = 13;
  // The picture is drawn with this value, before the zoom takes its step: at -2 the top cell is
  // found at 160 + 28 * 2 = 216, not at the place for -1.
  s.titleZoom = GetParam().zoom;
  DrawTitleArt(t.game);
  const ArtCase& c = GetParam();
  int top = 0, middle = 0, cyan = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const int v = t.Pixel(x, y);
      const bool inTop = x >= c.topX1 && x <= c.topX2 && y >= c.topY1 && y <= c.topY2;
      const bool inMiddle = x >= c.midX1 && x <= c.midX2 && y >= c.midY1 && y <= c.midY2;
      top += v == 14;
      middle += v == 13;
      cyan += v == 3;
      if (inTop) {
        EXPECT_EQ(v, 14) << x << "," << y;
      }
      if (inMiddle) {
        EXPECT_EQ(v, 13) << x << "," << y;
      }
    }
  }
  // Each pixel of the box has been checked above, so a total equal to the area also proves that no
  // pixel of that colour lies outside. Both corners count: at zoom 4 the box is 5 * 5 = 25 pixels.
  EXPECT_EQ(top, (c.topX2 - c.topX1 + 1) * (c.topY2 - c.topY1 + 1));
  EXPECT_EQ(middle, (c.midX2 - c.midX1 + 1) * (c.midY2 - c.midY1 + 1));
  EXPECT_EQ(cyan, kScreenWidth * kScreenHeight - top - middle);
}

// The rows fit h = z / 2 + 2: 4 for z 4, 1 for z -2 and 2 for z 0. The top piece takes z across
// and h down, the middle piece the other way round, and as h stays positive here, a negative z
// flips each piece in one direction only.
INSTANTIATE_TEST_SUITE_P(
    Zooms, DrawTitleArtTest,
    ::testing::Values(
        // z 4, h 4: top cell at (160 - 28 * 4, 50 - 4 * 4), box 4 x 4; middle at (160 - 7 * 4,
        // 100 - 4 * 4), box h x 4.
        ArtCase{4, 48, 34, 52, 38, 132, 84, 136, 88},
        // z -2, h 1: the top cell moves to the right end, the middle cell to the bottom.
        ArtCase{-2, 216, 46, 220, 47, 153, 108, 154, 112},
        // z 0, h 2: every column of the top piece on x 160.
        ArtCase{0, 160, 42, 164, 44, 146, 100, 148, 104}));

}  // namespace
}  // namespace purnakka
