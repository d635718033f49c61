/*
 * Draws the key, statistics and cast pages into a test game and reads the result back from its
 * draw page, as text and colours by row and column or as single pixels. The tests set the game
 * state first, call one page routine and then compare, so no input is needed. The cast page also
 * changes the state: each drawing moves its animation on. Expected text is in code page 437, where
 * \x84 and \x94 are the dotted a and o.
 */
#include "frontend/info_pages.h"

#include <gtest/gtest.h>

#include <cfloat>

#include "graphics/graphics_atlas.h"
#include "support/screen_text.h"
#include "support/test_game.h"

namespace purnakka {
namespace {

using testing::ColourAt;
using testing::TestGame;
using testing::TextAt;

// Gives the page that drawing goes to, which need not be the one shown. It is a reference, so a
// caller that keeps it also sees what is drawn there later, as the statistics and cast tests do.
const Page& Drawn(TestGame& t) {
  return t.screen().page(t.screen().drawPage());
}

// The headings shared by the pages. Of the banner in row 1 only the length and the colour are
// checked, not its characters; the title in row 3 must match in full.
void ExpectHeadings(const Page& page) {
  const std::string banner = TextAt(page, 1, 8, 26);
  EXPECT_EQ(banner.size(), 26u) << banner;
  EXPECT_EQ(ColourAt(page, 1, 8), 15);
  EXPECT_EQ(TextAt(page, 3, 1), "       PURNAKKA  v1.1");
  EXPECT_EQ(ColourAt(page, 3, 8), 12);
}

TEST(ShowKeyPage, ListsTheKeysWithTheDifficultyName) {
  // The word stands one space after the colon, in light red, in either language.
  struct Row {
    Language language;
    const char* line;
    const char* names[4];
  };
  // The lines end with the space before the word, so the word's column follows from their length.
  const Row languages[] = {
      {Language::kFinnish, "    1 - 3   - vaikeustaso: ", {"JEKKU", "LUSSU", "KEVYT", "PAHA"}},
      {Language::kEnglish, "    1 - 3   - difficulty: ", {"JOKE", "WIMPY", "MEDIUM", "NASTY"}},
  };
  for (const Row& row : languages) {
    for (int difficulty = 0; difficulty < 4; ++difficulty) {
      TestGame t;
      t.game.language = row.language;
      t.state().difficulty = static_cast<float>(difficulty);
      ShowKeyPage(t.game);
      const Page& page = Drawn(t);
      ExpectHeadings(page);
      const std::string line = std::string(row.line) + row.names[difficulty];
      EXPECT_EQ(TextAt(page, 8, 1), line);
      // Columns count from 1. The Finnish line has 27 characters, so the word starts in column 28
      // and the colon is in column 26.
      const int wordColumn = static_cast<int>(std::string(row.line).size()) + 1;
      EXPECT_EQ(ColourAt(page, 8, wordColumn), 12) << line;
      EXPECT_EQ(ColourAt(page, 8, wordColumn - 2), 15) << line;  // the colon
      EXPECT_EQ(ColourAt(page, 8, 5), 15);
    }
  }
  // A fresh game with no language set shows the Finnish page, whose remaining rows are compared
  // here.
  TestGame t;
  t.state().difficulty = 1;
  ShowKeyPage(t.game);
  const char* rows[] = {"N\x84pp\x84imet alkuruudussa",
                        "",
                        "",
                        "    SPACE   - pelaa",
                        "    RETURN  - salasana",
                        "    ESC     - ulos pelist\x84",
                        "",
                        "",
                        "N\x84pp\x84imet pelin aikana",
                        "",
                        "    NUOLET  - t\x84ht\x84ys",
                        "    SPACE   - laukaus",
                        "    1 - 4   - revolveri, uzi, haulikko",
                        "              ja kranaatit",
                        "",
                        "    P       - paussi",
                        "    ESC     - harakiri"};
  // rows[0] belongs to screen row 6. Row 8 holds the difficulty checked above, and its place in
  // the table is only a filler that keeps the later indexes right.
  for (int row = 6; row <= 22; ++row) {
    if (row == 8) continue;
    EXPECT_EQ(TextAt(Drawn(t), row, 1), rows[row - 6]) << "row " << row;
  }
  EXPECT_EQ(TextAt(Drawn(t), 23, 1), "");
}

TEST(ShowKeyPage, UnknownDifficultyShowsNoName) {
  TestGame t;
  // One past the last named difficulty, 3: the row must end at the colon instead of reading beyond
  // the names.
  t.state().difficulty = 4;
  ShowKeyPage(t.game);
  EXPECT_EQ(TextAt(Drawn(t), 8, 1), "    1 - 3   - vaikeustaso:");
}

// One accuracy and one time serve both the last game and the record, since both parts of the page
// must format them alike.
struct StatsCase {
  const char* name;
  float accuracy, minutes;
  const char* accuracyRow;
  const char* minutesRow;
};

class ShowStatsPageTest : public ::testing::TestWithParam<StatsCase> {};

TEST_P(ShowStatsPageTest, RoundsTheAccuracyAndCutsTheMinutes) {
  TestGame t;
  GameState& s = t.state();
  s.accuracyPercent = GetParam().accuracy;
  s.playMinutes = GetParam().minutes;
  s.bestAccuracy = GetParam().accuracy;
  s.bestPlayMinutes = GetParam().minutes;
  s.totalPlayMinutes = GetParam().minutes;
  ShowStatsPage(t.game);
  const Page& page = Drawn(t);
  EXPECT_EQ(TextAt(page, 8, 1), GetParam().accuracyRow);
  EXPECT_EQ(TextAt(page, 9, 1), GetParam().minutesRow);
  EXPECT_EQ(TextAt(page, 14, 1), GetParam().accuracyRow);
  EXPECT_EQ(TextAt(page, 15, 1), GetParam().minutesRow);
  // The first 10 characters, "Peliaika -", are cut off and the rest, such as " 12 min.", must
  // follow the total's own label.
  EXPECT_EQ(TextAt(page, 23, 1),
            "Peliaika yhteens\x84 -" + std::string(GetParam().minutesRow).substr(10));
}

// A number has a place for its sign in front: a blank for zero and above, a minus below. That is
// why -1 minutes reads "--1" after the label's own dash.
INSTANTIATE_TEST_SUITE_P(
    Values, ShowStatsPageTest,
    ::testing::Values(
        StatsCase{"Zero", 0, 0, "Osumatarkkuus - 0 %", "Peliaika - 0 min."},
        StatsCase{"HalfDown", 66.5f, 12.9f, "Osumatarkkuus - 66 %", "Peliaika - 12 min."},
        StatsCase{"HalfUp", 67.5f, 12.5f, "Osumatarkkuus - 68 %", "Peliaika - 12 min."},
        StatsCase{"Thirds", 200.0f / 3.0f, 59.999f, "Osumatarkkuus - 67 %", "Peliaika - 59 min."},
        StatsCase{"Negative", -0.5f, -0.5f, "Osumatarkkuus - 0 %", "Peliaika --1 min."},
        // Edited record files: far beyond any whole-number type, shown as they are.
        StatsCase{"Huge", 3e9f, 1e20f, "Osumatarkkuus - 3E+09 %", "Peliaika - 1E+20 min."},
        StatsCase{"Largest", -FLT_MAX, FLT_MAX, "Osumatarkkuus --3.402823E+38 %",
                  "Peliaika - 3.402823E+38 min."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShowStatsPage, ShowsTheLastGameAndTheRecord) {
  TestGame t;
  GameState& s = t.state();
  s.score = 12345;
  s.lastLevelText = "toinen Vompanen";
  s.bestName = "Pepe";
  s.bestScore = 23456;
  s.bestLevelText = "Vompanen on kuollut!";
  ShowStatsPage(t.game);
  const Page& page = Drawn(t);
  ExpectHeadings(page);
  EXPECT_EQ(TextAt(page, 6, 1), "Pisteet - 12345");
  EXPECT_EQ(TextAt(page, 7, 1), "Taso - toinen Vompanen");
  EXPECT_EQ(TextAt(page, 12, 1), "Parhaat - Pepe: 23456");
  EXPECT_EQ(TextAt(page, 13, 1), "Taso - Vompanen on kuollut!");
  EXPECT_EQ(ColourAt(page, 6, 1), 15);
  EXPECT_EQ(ColourAt(page, 15, 1), 15);
  EXPECT_EQ(ColourAt(page, 23, 1), 12);
  s.bestName.clear();
  // The page is wiped so that the old row with the name cannot pass for the new one. The reference
  // taken before still shows the page drawn now.
  t.screen().Clear();
  ShowStatsPage(t.game);
  EXPECT_EQ(TextAt(page, 12, 1), "Parhaat - : 23456");
}

// Each picture of the cast in a colour of its own shows which one the page paints where.
TEST(ShowCastPage, PaintsTheCastAboveTheirNames) {
  TestGame t;
  GameState& s = t.state();
  s.graphicsAtlas.fill(kTransparent);
  // Fills a run of atlas cells with one colour; whatever is not painted stays transparent.
  auto paint = [&](int offset, int cells, std::uint8_t colour) {
    for (int i = 0; i < cells; ++i)
      s.graphicsAtlas[offset + i] = colour;
  };
  // The first villain's hop frames get colours 2 to 5 and the fourth's 6 to 9. The boss follows
  // with 10 and the pickups with 11 to 14, so no two pictures share a colour and none has the
  // band's colour 1.
  for (int frame = 0; frame < 4; ++frame) {
    paint(kVillainSprite + 100 * frame, 100, static_cast<std::uint8_t>(2 + frame));
    paint(kVillainSprite + 1500 + 100 * frame, 100, static_cast<std::uint8_t>(6 + frame));
  }
  paint(kBossHeadSprite + 200, 100, 10);
  for (int kind = 1; kind <= 4; ++kind) {
    paint(kPickupBase + 36 * kind, 36, static_cast<std::uint8_t>(10 + kind));
  }
  // The frame is the whole part, 2, so the villains show colours 4 and 8. Drawing then adds 0.1,
  // which gives 3.05.
  s.castAnimFrame = 2.95f;
  ShowCastPage(t.game);
  EXPECT_EQ(t.Pixel(48, 64), 4) << "first villain, hop frame 2";
  EXPECT_EQ(t.Pixel(240, 64), 8) << "fourth villain, hop frame 2";
  EXPECT_EQ(t.Pixel(160, 108), 10) << "the boss";
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(t.Pixel(64 * k + 48, 148), 11 + k) << "pickup " << k + 1;
  EXPECT_EQ(t.Pixel(2, 134), 1) << "the blue band";
  EXPECT_FLOAT_EQ(s.castAnimFrame, 3.05f);

  // Frame 3 is still drawn, in colour 5. Adding 0.1 then passes 4, where the count must go back to
  // 0 because the hop has only frames 0 to 3.
  s.castAnimFrame = 3.95f;
  t.screen().Clear();
  ShowCastPage(t.game);
  EXPECT_EQ(t.Pixel(48, 64), 5) << "hop frame 3";
  EXPECT_EQ(s.castAnimFrame, 0) << "the hop starts again from 4 on";
}

TEST(ShowCastPage, NamesTheCast) {
  TestGame t;
  // With all pictures transparent, the lettering is checked without any sprite over it.
  t.state().graphicsAtlas.fill(kTransparent);
  ShowCastPage(t.game);
  const Page& page = Drawn(t);
  ExpectHeadings(page);
  EXPECT_EQ(TextAt(page, 6, 1), "Pahikset");
  EXPECT_EQ(TextAt(page, 10, 1), "       N\x94ss\x94   Koipi   Pala    Pepe");
  // Only 7 columns are read, because the boss's name stands further along the same row.
  EXPECT_EQ(TextAt(page, 16, 1, 7), "Kimpsut");
  EXPECT_EQ(TextAt(page, 16, 24), "Vompanen");
  EXPECT_EQ(ColourAt(page, 16, 24), 12);
  EXPECT_EQ(TextAt(page, 21, 1), "    rohto kranaatti  uzi   haulikko");
  EXPECT_EQ(ColourAt(page, 21, 5), 15);
}

}  // namespace
}  // namespace purnakka
