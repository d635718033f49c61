#include "graphics/graphics_atlas.h"

#include <string_view>

#include "game/game.h"
#include "graphics/pixel_art.h"

namespace purnakka {
namespace {

#include "graphics/art/boss.inc"
#include "graphics/art/lettering.inc"
#include "graphics/art/pickups.inc"
#include "graphics/art/scenery.inc"
#include "graphics/art/villains.inc"
#include "graphics/art/weapons.inc"

// The families in atlas order; a fault reported by the survey names its index here.
constexpr std::string_view kFamilies[] = {
    kWeaponArt,     // 0: guns, flash, fireball, shell
    kVillainArt,    // 1: villains
    kSceneryArt,    // 2: plants, rock
    kLetteringArt,  // 3: digits, TASO, title lettering
    kPickupArt,     // 4: pickups
    kBossArt,       // 5: boss body, head and name
};

constexpr pixel_art::ArtSurvey kSurvey = pixel_art::Survey(kFamilies);

// Where a fault lies as one number, family * 10000 + line (the line counted from the one that
// opens the family's text), so that a failing assertion shows it: "reduces to (20024 == 0)" is
// line 24 of family 2.
constexpr int Where(pixel_art::ArtFault f) {
  return f.line == 0 ? 0 : f.family * 10000 + f.line;
}
static_assert(Where(kSurvey.header) == 0, "a picture header is malformed or missing");
static_assert(Where(kSurvey.width) == 0, "a picture row is not as wide as its picture");
static_assert(Where(kSurvey.legend) == 0, "a picture row holds a character outside 0-9 A-F .");
static_assert(Where(kSurvey.height) == 0, "a picture has more or fewer rows than its header says");
static_assert(Where(kSurvey.offset) == 0, "a picture does not start at the offset it names");
static_assert(kSurvey.values == kAtlasSize, "the pictures do not fill the atlas exactly");
static_assert(kSurvey.lastIndex == 6413, "the last picture must end at index 6413");

constexpr std::size_t kPictureCount = static_cast<std::size_t>(kSurvey.pictures);
constexpr std::array<std::uint8_t, kAtlasSize> kAtlas =
    pixel_art::BuildValues<kAtlasSize>(kFamilies);
constexpr std::array<pixel_art::ArtHeader, kPictureCount> kHeaders =
    pixel_art::BuildHeaders<kPictureCount>(kFamilies);

constexpr std::array<AtlasPicture, kPictureCount> MakePictureList() {
  std::array<AtlasPicture, kPictureCount> list{};
  for (std::size_t i = 0; i < kPictureCount; ++i) {
    list[i] = {kHeaders[i].name, kHeaders[i].offset, kHeaders[i].width, kHeaders[i].height};
  }
  return list;
}
constexpr std::array<AtlasPicture, kPictureCount> kPictures = MakePictureList();

// Each family starts where the layout puts it.
constexpr bool StartsAt(std::string_view family, int offset) {
  for (const AtlasPicture& p : kPictures) {
    if (p.name.substr(0, family.size()) == family) return p.offset == offset;
  }
  return false;
}
static_assert(
    StartsAt("gunSprite", kGunSprite) && StartsAt("effectSprite", kEffectSprite) &&
    StartsAt("fireballSprite", kFireballSprite) && StartsAt("shellSprite", kShellSprite) &&
    StartsAt("villainSprite", kVillainSprite) && StartsAt("plantSprite", kPlantSprite) &&
    StartsAt("rockSprite", kRockSprite) && StartsAt("digitSprite", kDigitSprite) &&
    StartsAt("levelWordSprite", kLevelWordSprite) && StartsAt("titleTopSprite", kTitleTopSprite) &&
    StartsAt("titleMiddleSprite", kTitleMiddleSprite) &&
    StartsAt("titleBottomSprite", kTitleBottomSprite) && StartsAt("pickupSprite", kPickupSprite) &&
    StartsAt("bossBodySprite", kBossBodySprite) && StartsAt("bossHeadSprite", kBossHeadSprite) &&
    StartsAt("bossNameSprite", kBossNameSprite));

}  // namespace

const std::array<std::uint8_t, kAtlasSize>& BuiltInAtlas() {
  return kAtlas;
}

std::span<const AtlasPicture> AtlasPictures() {
  return kPictures;
}

void LoadGraphics(Game& game) {
  GameState& s = game.state;
  s.graphicsAtlas = BuiltInAtlas();
  game.atlasRuns.Index(s.graphicsAtlas);
  for (int i = 0; i < kRainDrops; ++i) {
    s.rainX[i] = game.platform.Random() * 319;
    s.rainY[i] = game.platform.Random() * 199;
  }
}

}  // namespace purnakka
