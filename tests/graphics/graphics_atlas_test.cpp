/*
 * Checks the built-in atlas, a flat array of colour values with its pictures back to back, against
 * a hand-written layout table, two pictures spelled out in full and rules on the colours that
 * certain families hold. The layout tests walk the picture list in order, while the content tests
 * read the array through small helpers that take a picture's first index and width. The last test
 * loads the graphics with scripted random numbers, so that the raindrops' positions can be
 * predicted.
 */
#include "graphics/graphics_atlas.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "support/test_game.h"

namespace purnakka {
namespace {

const std::array<std::uint8_t, kAtlasSize>& Atlas() {
  return BuiltInAtlas();
}

// Cells are stored row after row from the picture's first index, so Cell(536, 10, 2, 3) reads
// index 536 + 20 + 3 = 559. A column of width or more would read on into the next row.
int Cell(int offset, int width, int row, int column) {
  return Atlas()[static_cast<std::size_t>(offset + row * width + column)];
}

// The colours present in a picture.
std::set<int> ColoursOf(int offset, int width, int height) {
  std::set<int> colours;
  for (int i = 0; i < width * height; ++i)
    colours.insert(Atlas()[offset + i]);
  return colours;
}

bool RowHas(int offset, int width, int row, int colour) {
  for (int c = 0; c < width; ++c) {
    if (Cell(offset, width, row, c) == colour) return true;
  }
  return false;
}

// Each family as the layout names it: first picture, picture size, variants and stride.
struct FamilyCase {
  std::string_view family;
  int offset, width, height, variants, stride;
};

// The order matters: the layout test goes through AtlasPictures in step with this table, so a
// family out of place fails. Each offset is that of the first variant, which is why the pickups
// start at kPickupBase + 36.
constexpr FamilyCase kFamilies[] = {
    {"gunSprite", kGunSprite, 10, 10, 3, 100},
    {"effectSprite", kEffectSprite, 10, 10, 1, 100},
    {"fireballSprite", kFireballSprite, 10, 10, 1, 100},
    {"shellSprite", kShellSprite, 6, 6, 1, 36},
    {"villainSprite", kVillainSprite, 10, 10, 20, 100},  // 4 types (500) x 5 frames (100)
    {"plantSprite", kPlantSprite, 10, 10, 3, 100},
    {"rockSprite", kRockSprite, 10, 5, 1, 50},
    {"digitSprite", kDigitSprite, 6, 10, 9, 60},
    {"levelWordSprite", kLevelWordSprite, 28, 10, 1, 280},
    {"titleTopSprite", kTitleTopSprite, 57, 8, 1, 456},
    {"titleMiddleSprite", kTitleMiddleSprite, 14, 8, 1, 112},
    {"titleBottomSprite", kTitleBottomSprite, 57, 8, 1, 456},
    {"pickupSprite", kPickupBase + 36, 6, 6, 4, 36},  // kinds 1..4 at 4694 + 36 * kind
    {"bossBodySprite", kBossBodySprite, 10, 10, 5, 100},
    {"bossHeadSprite", kBossHeadSprite, 10, 10, 5, 100},
    {"bossNameSprite", kBossNameSprite, 54, 10, 1, 540},
};

TEST(GraphicsAtlasLayout, EveryPictureLiesWhereTheLayoutPutsIt) {
  const auto pictures = AtlasPictures();
  std::size_t next = 0;
  for (const FamilyCase& f : kFamilies) {
    for (int k = 0; k < f.variants; ++k, ++next) {
      // An ASSERT, because the test must stop when the list is too short: pictures[next] below
      // would read past its end.
      ASSERT_LT(next, pictures.size()) << f.family;
      const AtlasPicture& p = pictures[next];
      SCOPED_TRACE(std::string(p.name));
      EXPECT_EQ(p.name.substr(0, f.family.size()), f.family);
      EXPECT_EQ(p.offset, f.offset + k * f.stride);
      EXPECT_EQ(p.width, f.width);
      EXPECT_EQ(p.height, f.height);
    }
  }
  EXPECT_EQ(next, pictures.size()) << "pictures beyond the layout";
}

TEST(GraphicsAtlasLayout, PicturesFillTheAtlasWithoutGaps) {
  int end = 0;
  for (const AtlasPicture& p : AtlasPictures()) {
    // Here end is the index just past the previous picture, so a picture that starts later leaves
    // a gap and one that starts earlier overlaps. The final value must equal the array's size,
    // which rules out unclaimed cells at the tail.
    EXPECT_EQ(p.offset, end) << p.name;
    end = p.offset + p.width * p.height;
  }
  EXPECT_EQ(end, kAtlasSize);
  // The highest indexes the game reads.
  EXPECT_EQ(kVillainSprite + 500 * 3 + 100 * 4 + 99, 2535);
  EXPECT_EQ(kBossHeadSprite + 400 + 99, 5873);
  EXPECT_EQ(kPickupBase + 36 * 4 + 35, 4873);
  EXPECT_EQ(kDigitSprite + 60 * 8 + 59, 3425);
}

TEST(GraphicsAtlasLayout, PictureNamesAreDistinct) {
  std::set<std::string_view> names;
  for (const AtlasPicture& p : AtlasPictures())
    EXPECT_TRUE(names.insert(p.name).second) << p.name;
}

TEST(GraphicsAtlasContent, EveryValueIsAColourOrTransparent) {
  for (int i = 0; i < kAtlasSize; ++i)
    EXPECT_LE(Atlas()[i], kTransparent) << "index " << i;
}

void ExpectPicture(int offset, int width, std::initializer_list<std::string_view> rows) {
  int r = 0;
  for (std::string_view row : rows) {
    for (int c = 0; c < width; ++c) {
      // Each row must hold at least width characters, because indexing a string_view is not
      // checked; characters beyond width are not compared. Letters must be upper case: 'D' gives
      // 68 - 65 + 10 = 13.
      const char ch = row[c];
      const int expected = ch == '.' ? 16 : (ch <= '9' ? ch - '0' : ch - 'A' + 10);
      EXPECT_EQ(Cell(offset, width, r, c), expected) << "row " << r << " column " << c;
    }
    ++r;
  }
}

TEST(GraphicsAtlasContent, TheTwoExamplePicturesAreExact) {
  {
    SCOPED_TRACE("villain type 0 frame 0");
    ExpectPicture(536, 10,
                  {"...6666...", "..DDD666..", ".DD0D666..", ".DD0D6DD..", "..DDDDD5..",
                   "...5555.5.", ".D55555..D", "...9999...", "..FF..9...", ".....FF..."});
  }
  {
    SCOPED_TRACE("rock");
    ExpectPicture(2836, 10, {"....77....", "...7777...", "..888778..", ".88888888.", "8888888888"});
  }
}

// The boss fight raises 5 and 13 by the episode: both must be there to show it.
TEST(GraphicsAtlasContent, BossFramesCarryTheRecolouredColours) {
  for (int base : {kBossBodySprite, kBossHeadSprite}) {
    for (int frame = 0; frame < 5; ++frame) {
      const std::set<int> colours = ColoursOf(base + 100 * frame, 10, 10);
      EXPECT_TRUE(colours.count(5) && colours.count(13)) << base << " frame " << frame;
    }
  }
}

struct LetteringCase {
  const char* what;
  int offset, width, height;
  std::set<int> colours;  // exactly these, transparent included
};

// The intro screens recolour 12 (the boss intro's digit turns light cyan), so the faces must be
// in the one colour and the shadows in another.
TEST(GraphicsAtlasContent, LetteringUsesItsFaceAndShadowColoursOnly) {
  std::vector<LetteringCase> cases = {
      {"TASO", kLevelWordSprite, 28, 10, {11, 0, 16}},
      {"name", kBossNameSprite, 54, 10, {12, 0, 16}},
      {"title top", kTitleTopSprite, 57, 8, {12, 4, 16}},
      {"title middle", kTitleMiddleSprite, 14, 8, {12, 4, 16}},
      {"title bottom", kTitleBottomSprite, 57, 8, {12, 4, 16}},
  };
  for (int n = 0; n < 9; ++n) {
    cases.push_back({"digit", kDigitSprite + 60 * n, 6, 10, {12, 0, 16}});
  }
  for (const LetteringCase& c : cases) {
    // Comparing whole sets works both ways: a colour outside the list fails, and so does a listed
    // colour that does not occur, so each of these pictures needs at least one transparent cell.
    EXPECT_EQ(ColoursOf(c.offset, c.width, c.height), c.colours) << c.what << " @ " << c.offset;
  }
}

TEST(GraphicsAtlasContent, VillainsHaveWhiteFeetAndAnEmptyEdgedDyingPose) {
  for (int type = 0; type < 4; ++type) {
    const int base = kVillainSprite + 500 * type;
    for (int frame = 0; frame < 4; ++frame) {
      const int offset = base + 100 * frame;
      EXPECT_TRUE(RowHas(offset, 10, 8, 15) || RowHas(offset, 10, 9, 15))
          << "type " << type << " frame " << frame;
    }
    const int dying = base + 400;
    EXPECT_TRUE(ColoursOf(dying, 10, 10).count(15)) << "type " << type << " dying";
    for (int c = 0; c < 10; ++c) {
      EXPECT_EQ(Cell(dying, 10, 0, c), 16) << "type " << type << " top row";
      EXPECT_EQ(Cell(dying, 10, 9, c), 16) << "type " << type << " bottom row";
    }
  }
}

TEST(LoadGraphics, CopiesTheAtlasThenScattersTheRainXThenY) {
  testing::TestGame t;
  testing::ScriptedRandom random;
  // Entry i is i / 256, which a float holds exactly, so a position shows which draw it came from.
  // Drop d takes draw 2d for x and 2d + 1 for y: drop 99 gets 198 / 256 * 319, about 246.7, and
  // 199 / 256 * 199, about 154.7.
  for (int i = 0; i < 2 * kRainDrops; ++i)
    random.Add(static_cast<float>(i) / 256.0f);
  // The script has to be in place before LoadGraphics runs, since that is when the drops are
  // drawn.
  t.platform.UseRandomSource(&random);
  LoadGraphics(t.game);
  EXPECT_EQ(t.state().graphicsAtlas, BuiltInAtlas());
  EXPECT_EQ(random.draws(), 2 * kRainDrops);
  EXPECT_FLOAT_EQ(t.state().rainX[0], 0.0f);
  EXPECT_FLOAT_EQ(t.state().rainY[0], 1.0f / 256.0f * 199);
  EXPECT_FLOAT_EQ(t.state().rainX[99], 198.0f / 256.0f * 319);
  EXPECT_FLOAT_EQ(t.state().rainY[99], 199.0f / 256.0f * 199);
}

}  // namespace
}  // namespace purnakka
