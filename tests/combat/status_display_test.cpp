/*
 * Each test starts from a full 320 by 200 page of one background colour and an atlas whose pickup
 * pictures are flat colours, sets a few values in the game state, calls DrawStatus once and reads
 * the pixels back. The bar tests compare whole rows as strings of hex digits, the count test
 * compares against a second display that prints the expected text, and the icon test compares the
 * boxes that enclose given colours. The fixture has to prepare the page and atlas before
 * DrawStatus runs, because the expected pixels include the background left uncovered.
 */
#include "combat/status_display.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "graphics/graphics_atlas.h"
#include "support/page_pixels.h"
#include "support/test_game.h"

namespace purnakka {
namespace {

using testing::BoxOfColour;
using testing::PixelBox;
using testing::TestGame;

constexpr int kUnderneath = 1;  // the game picture below the status, so black boxes show
constexpr int kTextColour = 12;

// A run of pixels of one colour, as hex digits.
std::string Pixels(int colour, int count) {
  // The colour indexes the digit string, so it must be 0 to 15. Pixels(11, 4) gives "bbbb", and
  // joined runs read like one row of the screen.
  return std::string(count, "0123456789abcdef"[colour]);
}

class StatusTest : public ::testing::Test {
 protected:
  // ClearAtlas comes before the painting, since it would wipe the pictures again. Health starts at
  // 10, so tests that are not about the bar still draw a full one.
  StatusTest() {
    t.ClearAtlas();
    // The three pictures lie 36 entries apart and take colours that the bars, background and text
    // do not use. IconTest can therefore tell grenade (10), uzi (13) and shotgun (14) apart by
    // colour alone.
    t.PaintPicture(kPickupBase + 36 * 2, 36, 10);
    t.PaintPicture(kPickupBase + 36 * 3, 36, 13);
    t.PaintPicture(kPickupBase + 36 * 4, 36, 14);
    t.screen().Box(0, 0, 319, 199, kUnderneath);
    t.screen().SetColour(kTextColour);
    s.health = 10;
  }
  // Both ends are included, so the result has x2 - x1 + 1 digits and an expected string must be
  // exactly that long.
  std::string Row(int y, int x1, int x2) {
    std::string out;
    for (int x = x1; x <= x2; ++x)
      out += "0123456789abcdef"[t.Pixel(x, y)];
    return out;
  }
  // Every row of the strip y 8 to 15 is the same, and the rows around it are untouched.
  void ExpectStrip(int x1, int x2, const std::string& expected) {
    for (int y = 8; y <= 15; ++y)
      EXPECT_EQ(Row(y, x1, x2), expected) << "y " << y;
    // Rows 7 and 16 border the strip. A bar drawn one row too high or too low fails here even if
    // its colours are right.
    EXPECT_EQ(Row(7, x1, x2), Pixels(kUnderneath, x2 - x1 + 1));
    EXPECT_EQ(Row(16, x1, x2), Pixels(kUnderneath, x2 - x1 + 1));
  }

  // t must stay declared before s, because members are initialised in order of declaration and s
  // is bound to the state inside t.
  TestGame t;
  GameState& s = t.state();
};

// The strip holds 100 digits, one for each x from 0 to 99, so the runs of a case must add up to
// 100.
struct HealthCase {
  float health, cheatBonus;
  std::string strip;  // x 0 to 99
};

// GoogleTest finds this overload by the argument's type and uses it to describe the case in
// failure messages.
void PrintTo(const HealthCase& c, std::ostream* os) {
  *os << "health " << c.health << " cheat bonus " << c.cheatBonus;
}

class HealthBarTest : public StatusTest, public ::testing::WithParamInterface<HealthCase> {};

// The bar starts at x 8 and its background is 4 * (10 + cheatBonus) pixels wide. Health 4 fills 16
// pixels in colour 11 and leaves 24 black; health 3 fills 12 in colour 4 instead. Zero and
// negative health both leave the background wholly black, so nothing is drawn to the left of x 8.
TEST_P(HealthBarTest, FourPixelsAPointOverABlackBackground) {
  s.health = GetParam().health;
  s.cheatBonus = GetParam().cheatBonus;
  DrawStatus(t.game);
  ExpectStrip(0, 99, GetParam().strip);
}

INSTANTIATE_TEST_SUITE_P(
    Bars, HealthBarTest,
    ::testing::Values(
        HealthCase{
            .health = 10, .cheatBonus = 0, .strip = Pixels(1, 8) + Pixels(11, 40) + Pixels(1, 52)},
        HealthCase{.health = 4,
                   .cheatBonus = 0,
                   .strip = Pixels(1, 8) + Pixels(11, 16) + Pixels(0, 24) + Pixels(1, 52)},
        HealthCase{.health = 3,
                   .cheatBonus = 0,
                   .strip = Pixels(1, 8) + Pixels(4, 12) + Pixels(0, 28) + Pixels(1, 52)},
        HealthCase{.health = 1,
                   .cheatBonus = 0,
                   .strip = Pixels(1, 8) + Pixels(4, 4) + Pixels(0, 36) + Pixels(1, 52)},
        HealthCase{
            .health = 0, .cheatBonus = 0, .strip = Pixels(1, 8) + Pixels(0, 40) + Pixels(1, 52)},
        HealthCase{
            .health = -2, .cheatBonus = 0, .strip = Pixels(1, 8) + Pixels(0, 40) + Pixels(1, 52)},
        HealthCase{
            .health = 20, .cheatBonus = 10, .strip = Pixels(1, 8) + Pixels(11, 80) + Pixels(1, 12)},
        HealthCase{.health = 12,
                   .cheatBonus = 10,
                   .strip = Pixels(1, 8) + Pixels(11, 48) + Pixels(0, 32) + Pixels(1, 12)},
        HealthCase{
            .health = 0, .cheatBonus = 10, .strip = Pixels(1, 8) + Pixels(0, 80) + Pixels(1, 12)}));

struct BossBarCase {
  float difficulty, energy;
  std::string strip;  // x 110 to 209
};

void PrintTo(const BossBarCase& c, std::ostream* os) {
  *os << "difficulty " << c.difficulty << " energy " << c.energy;
}

class BossBarTest : public StatusTest, public ::testing::WithParamInterface<BossBarCase> {};

// The full bar is 20 * (difficulty + 1) pixels wide and centred on x 160. Difficulty 1 gives 40
// pixels from x 140 to 179; energy 7 fills the first 14 in colour 4 and leaves the other 26 black.
// Unlike the health bar, this one vanishes together with its background once the energy is 0 or
// less.
TEST_P(BossBarTest, TwoPixelsAPointShorteningFromTheRight) {
  s.difficulty = GetParam().difficulty;
  s.bossEnergy = GetParam().energy;
  DrawStatus(t.game);
  ExpectStrip(110, 209, GetParam().strip);
}

INSTANTIATE_TEST_SUITE_P(
    Bars, BossBarTest,
    ::testing::Values(
        BossBarCase{
            .difficulty = 0, .energy = 10, .strip = Pixels(1, 40) + Pixels(4, 20) + Pixels(1, 40)},
        BossBarCase{
            .difficulty = 3, .energy = 40, .strip = Pixels(1, 10) + Pixels(4, 80) + Pixels(1, 10)},
        BossBarCase{.difficulty = 1,
                    .energy = 7,
                    .strip = Pixels(1, 30) + Pixels(4, 14) + Pixels(0, 26) + Pixels(1, 30)},
        BossBarCase{.difficulty = 1, .energy = 0, .strip = Pixels(1, 100)},
        BossBarCase{.difficulty = 2, .energy = -1, .strip = Pixels(1, 100)}));

struct CountCase {
  float grenades, enemiesLeft;
  const char* grenadeText;  // at row 2, column 37; empty when nothing is written
  const char* villainText;  // at row 2, column 19
};

void PrintTo(const CountCase& c, std::ostream* os) {
  *os << "grenades " << c.grenades << " villains " << c.enemiesLeft;
}

class CountTest : public StatusTest, public ::testing::WithParamInterface<CountCase> {};

// The counts are written in whatever text colour is in force, each followed by a space and the
// end of the line.
TEST_P(CountTest, WritesTheCountsInTheCurrentTextColour) {
  const CountCase& c = GetParam();
  s.grenades = c.grenades;
  s.enemiesLeft = c.enemiesLeft;
  DrawStatus(t.game);

  // The expected picture comes from a fresh display with the same background, colour and text
  // positions, so the test does not depend on the shapes of the letters. Printing an empty text
  // leaves the background as it was, which is what a count of zero should look like.
  PcDisplay expected;
  expected.Box(0, 0, 319, 199, kUnderneath);
  expected.SetColour(kTextColour);
  expected.Locate(2, 37);
  expected.Print(c.grenadeText);
  expected.Locate(2, 19);
  expected.Print(c.villainText);
  const Page& page = t.screen().page(t.screen().drawPage());
  for (int y = 8; y <= 15; ++y) {
    // Starting at x 128 leaves out the health bar. Column 19 begins at x 144 and column 37 at x
    // 288, so both counts fall within the compared pixels.
    for (int x = 128; x < 320; ++x) {
      if (x >= 192 && x < 288) continue;  // the grenade icon lies left of column 37
      // ASSERT stops at the first wrong pixel; with EXPECT a misplaced text could report up to 768
      // of them.
      ASSERT_EQ(page[y * kScreenWidth + x], expected.page(0)[y * kScreenWidth + x])
          << "x " << x << " y " << y;
    }
  }
  EXPECT_EQ(t.screen().colour(), kTextColour);
  // The cursor moves to the start of row 3 when at least one count is printed. With both counts
  // zero its position is left unchecked.
  if (c.grenades > 0 || c.enemiesLeft > 0) {
    EXPECT_EQ(t.screen().cursorRow(), 3);
    EXPECT_EQ(t.screen().cursorColumn(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Counts, CountTest,
    ::testing::Values(
        CountCase{.grenades = 1, .enemiesLeft = 0, .grenadeText = " 1 ", .villainText = ""},
        CountCase{.grenades = 12, .enemiesLeft = 3, .grenadeText = " 12 ", .villainText = " 3 "},
        CountCase{.grenades = 0, .enemiesLeft = 12, .grenadeText = "", .villainText = " 12 "},
        CountCase{.grenades = 0, .enemiesLeft = 0, .grenadeText = "", .villainText = ""}));

// The possessions are floats like the state fields they are copied to. A weapon is owned when its
// value is 1, while grenades are a number and any amount above zero shows the icon.
struct IconCase {
  float grenades, hasUzi, hasShotgun;
};

void PrintTo(const IconCase& c, std::ostream* os) {
  *os << "grenades " << c.grenades << " uzi " << c.hasUzi << " shotgun " << c.hasShotgun;
}

class IconTest : public StatusTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(IconTest, IconsOfWhatIsOwnedAtHalfThePickupScale) {
  const IconCase& c = GetParam();
  s.grenades = c.grenades;
  s.hasUzi = c.hasUzi;
  s.hasShotgun = c.hasShotgun;
  DrawStatus(t.game);
  // The corners are inclusive, so each icon covers 13 by 13 pixels: the uzi spans x 10 to 22 and y
  // 18 to 30.
  const PixelBox grenade{274, 6, 286, 18}, uzi{10, 18, 22, 30}, shotgun{26, 18, 38, 30};
  // An item that is not owned must leave no pixel of its colour anywhere on the page, so a stray
  // icon fails as well as a misplaced one.
  EXPECT_EQ(BoxOfColour(t.drawn(), 10), c.grenades > 0 ? grenade : testing::kNothing);
  EXPECT_EQ(BoxOfColour(t.drawn(), 13), c.hasUzi == 1 ? uzi : testing::kNothing);
  EXPECT_EQ(BoxOfColour(t.drawn(), 14), c.hasShotgun == 1 ? shotgun : testing::kNothing);
}

// The case with the shotgun alone shows that it keeps its own place and does not move into the
// empty place of the uzi.
INSTANTIATE_TEST_SUITE_P(Owned, IconTest,
                         ::testing::Values(IconCase{.grenades = 0, .hasUzi = 0, .hasShotgun = 0},
                                           IconCase{.grenades = 1, .hasUzi = 0, .hasShotgun = 0},
                                           IconCase{.grenades = 0, .hasUzi = 1, .hasShotgun = 0},
                                           IconCase{.grenades = 3, .hasUzi = 1, .hasShotgun = 1},
                                           IconCase{.grenades = 0, .hasUzi = 0, .hasShotgun = 1}));

}  // namespace
}  // namespace purnakka
