/*
 * Keeps the words shown on screen in two constant tables, Finnish and English, whose entries join
 * a text's name with its place on the text grid and its bytes. Text picks the table by language
 * and uses the name's number as the index, which works because a compile-time check holds both
 * tables to the order of the names. PrintPlaced then puts such an entry on the display.
 * LanguageNamed supplies the language when it arrives as a word.
 */
#include "game/text_catalogue.h"

#include <array>

#include "machine/pc_display.h"

namespace purnakka {
namespace {

// kCount stands last in TextId, so its value is the number of names before it. A new name goes in
// front of it and needs an entry in both tables: leaving one out leaves the last element
// zero-filled with id 0, which the order check rejects.
constexpr int kTextCount = static_cast<int>(TextId::kCount);
using Catalogue = std::array<PlacedText, kTextCount>;

// Texts are in code page 437 (0x84 is ä, 0x94 ö). Spaces paint black cells, so the padded
// captions cover the same strip of the scene in every language.
constexpr Catalogue kFinnish = {{
    {TextId::kBannerMaker, 12, 12, " Pohjakummun pelit "},
    {TextId::kBannerPresents, 14, 12, "      esitt\x84\x84      "},
    {TextId::kStoryArrivalUpper, 22, 2, "          Paha herra Vompanen         "},
    {TextId::kStoryArrivalLower, 23, 2, "     saapuu Pohjakummun kaupunkiin    "},
    {TextId::kStoryGadgetUpper, 22, 2, "    H\x84nen hulluksi tekev\x84 kojeensa    "},
    {TextId::kStoryGadgetLower, 23, 2, "  muuttaa ihmiset raivop\x84\x84murhaajiksi "},
    {TextId::kStoryCallUpper, 22, 2, "     On aika puhkoa konnilta mahat    "},
    {TextId::kStoryCallLower, 23, 2, "          Mit\x84 viel\x84 odotat?          "},
    {TextId::kEndingDeadUpper, 22, 2, "          Paha herra Vompanen         "},
    {TextId::kEndingDeadLower, 23, 2, "              on kuollut              "},
    {TextId::kEndingQuestionUpper, 22, 2, "            T\x84h\x84nk\x94 kaikki            "},
    {TextId::kEndingQuestionLower, 23, 2, "            todella loppuu?           "},
    {TextId::kEndingAnswer, 23, 14, " Mahdollisesti "},
    {TextId::kHeadingMaker, 1, 8, "Kellarin pelipaja esitt\x84\x84!"},
    {TextId::kHeadingTitle, 3, 8, "PURNAKKA  v1.1"},
    {TextId::kKeysOnTitle, 6, 1, "N\x84pp\x84imet alkuruudussa"},
    {TextId::kKeysDifficulty, 8, 1, "    1 - 3   - vaikeustaso:"},
    {TextId::kKeysPlay, 9, 1, "    SPACE   - pelaa"},
    {TextId::kKeysPassword, 10, 1, "    RETURN  - salasana"},
    {TextId::kKeysQuit, 11, 1, "    ESC     - ulos pelist\x84"},
    {TextId::kKeysInPlay, 14, 1, "N\x84pp\x84imet pelin aikana"},
    {TextId::kKeysAim, 16, 1, "    NUOLET  - t\x84ht\x84ys"},
    {TextId::kKeysFire, 17, 1, "    SPACE   - laukaus"},
    {TextId::kKeysWeapons, 18, 1, "    1 - 4   - revolveri, uzi, haulikko"},
    {TextId::kKeysWeaponsMore, 19, 1, "              ja kranaatit"},
    {TextId::kKeysPause, 21, 1, "    P       - paussi"},
    {TextId::kKeysGiveUp, 22, 1, "    ESC     - harakiri"},
    {TextId::kDifficultyJoke, 8, 28, "JEKKU"},
    {TextId::kDifficultyEasy, 8, 28, "LUSSU"},
    {TextId::kDifficultyMedium, 8, 28, "KEVYT"},
    {TextId::kDifficultyHard, 8, 28, "PAHA"},
    {TextId::kCastVillains, 6, 1, "Pahikset"},
    {TextId::kCastVillainNames, 10, 8, "N\x94ss\x94   Koipi   Pala    Pepe"},
    {TextId::kCastBoss, 16, 24, "Vompanen"},
    {TextId::kCastPickups, 16, 1, "Kimpsut"},
    {TextId::kCastPickupNames, 21, 5, "rohto kranaatti  uzi   haulikko"},
    {TextId::kStatsScore, 6, 1, "Pisteet -"},
    {TextId::kStatsLevel, 7, 1, "Taso - "},
    {TextId::kStatsAccuracy, 8, 1, "Osumatarkkuus -"},
    {TextId::kStatsPlayTime, 9, 1, "Peliaika -"},
    {TextId::kStatsBest, 12, 1, "Parhaat - "},
    {TextId::kStatsBestLevel, 13, 1, "Taso - "},
    {TextId::kStatsBestAccuracy, 14, 1, "Osumatarkkuus -"},
    {TextId::kStatsBestPlayTime, 15, 1, "Peliaika -"},
    {TextId::kStatsTotalPlayTime, 23, 1, "Peliaika yhteens\x84 -"},
    {TextId::kMinutes, 0, 0, "min."},
    {TextId::kPercent, 0, 0, " %"},
    {TextId::kLevelFirst, 0, 0, "ensimm\x84inen"},
    {TextId::kLevelSecond, 0, 0, "toinen"},
    {TextId::kLevelThird, 0, 0, "kolmas"},
    {TextId::kLevelFourth, 0, 0, "nelj\x84s"},
    {TextId::kLevelFifth, 0, 0, "viides"},
    {TextId::kLevelSixth, 0, 0, "kuudes"},
    {TextId::kLevelSeventh, 0, 0, "seitsem\x84s"},
    {TextId::kLevelEighth, 0, 0, "kahdeksas"},
    {TextId::kLevelNinth, 0, 0, "yhdeks\x84s"},
    {TextId::kBossFirst, 0, 0, "ensimm\x84inen Vompanen"},
    {TextId::kBossSecond, 0, 0, "toinen Vompanen"},
    {TextId::kBossThird, 0, 0, "kolmas Vompanen"},
    {TextId::kBossDead, 0, 0, "Vompanen on kuollut!"},
    {TextId::kLevelUnknown, 0, 0, "bugi"},
    {TextId::kPasswordPrompt, 6, 1, "Kirjoita salasana"},
    {TextId::kNameScore, 6, 1, "Pisteet -"},
    {TextId::kNamePrompt, 9, 1, "Kirjoita nimesi"},
    {TextId::kIntroScore, 23, 3, " Pisteet -"},
}};

// Rows and columns match the Finnish table except for the difficulty names: "    1 - 3   -
// difficulty:" fills columns 1 to 25, one fewer than the Finnish label, so the name starts at 27
// instead of 28. Padded captions must keep the Finnish length, such as 38 characters from column 2
// to 39. In both tables a \x escape takes in every hex digit after it, so a letter a to f straight
// after one needs the literal split in two.
constexpr Catalogue kEnglish = {{
    {TextId::kBannerMaker, 12, 12, "  Pohjakumpu Games "},
    {TextId::kBannerPresents, 14, 12, "      presents     "},
    {TextId::kStoryArrivalUpper, 22, 2, "         Evil Mister Vompanen         "},
    {TextId::kStoryArrivalLower, 23, 2, "   arrives in the town of Pohjakumpu  "},
    {TextId::kStoryGadgetUpper, 22, 2, "      His brain-scrambling gadget     "},
    {TextId::kStoryGadgetLower, 23, 2, "  turns people into frenzied killers  "},
    {TextId::kStoryCallUpper, 22, 2, "   Time to pop the baddies' bellies   "},
    {TextId::kStoryCallLower, 23, 2, "       What are you waiting for?      "},
    {TextId::kEndingDeadUpper, 22, 2, "         Evil Mister Vompanen         "},
    {TextId::kEndingDeadLower, 23, 2, "                is dead               "},
    {TextId::kEndingQuestionUpper, 22, 2, "            Is this really            "},
    {TextId::kEndingQuestionLower, 23, 2, "          the end of it all?          "},
    {TextId::kEndingAnswer, 23, 14, "    Possibly   "},
    {TextId::kHeadingMaker, 1, 8, "Cellar Gameworks presents!"},
    {TextId::kHeadingTitle, 3, 8, "PURNAKKA  v1.1"},
    {TextId::kKeysOnTitle, 6, 1, "Keys on the title screen"},
    {TextId::kKeysDifficulty, 8, 1, "    1 - 3   - difficulty:"},
    {TextId::kKeysPlay, 9, 1, "    SPACE   - play"},
    {TextId::kKeysPassword, 10, 1, "    RETURN  - password"},
    {TextId::kKeysQuit, 11, 1, "    ESC     - quit the game"},
    {TextId::kKeysInPlay, 14, 1, "Keys in play"},
    {TextId::kKeysAim, 16, 1, "    ARROWS  - aim"},
    {TextId::kKeysFire, 17, 1, "    SPACE   - shoot"},
    {TextId::kKeysWeapons, 18, 1, "    1 - 4   - revolver, Uzi, shotgun"},
    {TextId::kKeysWeaponsMore, 19, 1, "              and grenades"},
    {TextId::kKeysPause, 21, 1, "    P       - pause"},
    {TextId::kKeysGiveUp, 22, 1, "    ESC     - hara-kiri"},
    {TextId::kDifficultyJoke, 8, 27, "JOKE"},
    {TextId::kDifficultyEasy, 8, 27, "WIMPY"},
    {TextId::kDifficultyMedium, 8, 27, "MEDIUM"},
    {TextId::kDifficultyHard, 8, 27, "NASTY"},
    {TextId::kCastVillains, 6, 1, "Baddies"},
    {TextId::kCastVillainNames, 10, 8, "N\x94ss\x94   Koipi   Pala    Pepe"},
    {TextId::kCastBoss, 16, 24, "Vompanen"},
    {TextId::kCastPickups, 16, 1, "Loot"},
    {TextId::kCastPickupNames, 21, 5, "medkit grenade   Uzi   shotgun"},
    {TextId::kStatsScore, 6, 1, "Score -"},
    {TextId::kStatsLevel, 7, 1, "Level - "},
    {TextId::kStatsAccuracy, 8, 1, "Accuracy -"},
    {TextId::kStatsPlayTime, 9, 1, "Play time -"},
    {TextId::kStatsBest, 12, 1, "Best - "},
    {TextId::kStatsBestLevel, 13, 1, "Level - "},
    {TextId::kStatsBestAccuracy, 14, 1, "Accuracy -"},
    {TextId::kStatsBestPlayTime, 15, 1, "Play time -"},
    {TextId::kStatsTotalPlayTime, 23, 1, "Total play time -"},
    {TextId::kMinutes, 0, 0, "min."},
    {TextId::kPercent, 0, 0, "%"},
    {TextId::kLevelFirst, 0, 0, "1"},
    {TextId::kLevelSecond, 0, 0, "2"},
    {TextId::kLevelThird, 0, 0, "3"},
    {TextId::kLevelFourth, 0, 0, "4"},
    {TextId::kLevelFifth, 0, 0, "5"},
    {TextId::kLevelSixth, 0, 0, "6"},
    {TextId::kLevelSeventh, 0, 0, "7"},
    {TextId::kLevelEighth, 0, 0, "8"},
    {TextId::kLevelNinth, 0, 0, "9"},
    {TextId::kBossFirst, 0, 0, "Vompanen the First"},
    {TextId::kBossSecond, 0, 0, "Vompanen the Second"},
    {TextId::kBossThird, 0, 0, "Vompanen the Third"},
    {TextId::kBossDead, 0, 0, "Vompanen is dead!"},
    {TextId::kLevelUnknown, 0, 0, "bug"},
    {TextId::kPasswordPrompt, 6, 1, "Enter the password"},
    {TextId::kNameScore, 6, 1, "Score -"},
    {TextId::kNamePrompt, 9, 1, "Enter your name"},
    {TextId::kIntroScore, 23, 3, " Score -"},
}};

// Each table lists every text once, in the order of the names, so a lookup is an index.
consteval bool InNameOrder(const Catalogue& catalogue) {
  for (int i = 0; i < kTextCount; ++i) {
    // Entry i must carry name number i. Without kBannerPresents, for example, kStoryArrivalUpper,
    // number 2, would stand at index 1 and fail here; repeated or swapped entries fail too. Only
    // the id is compared, so a wrong row, column or wording passes.
    if (catalogue[i].id != static_cast<TextId>(i)) return false;
  }
  return true;
}
// Both tables are tested, so a name added to one language alone stops the build instead of
// shifting later texts at run time.
static_assert(InNameOrder(kFinnish) && InNameOrder(kEnglish));

}  // namespace

// The reference points into a constant table that lives as long as the program, as do the
// characters behind the text, so callers may keep either. The id must name a text: kCount only
// marks the end and has no entry.
const PlacedText& Text(Language language, TextId id) {
  // Any value other than kEnglish falls to Finnish, so a third language would need a branch here
  // as well as a table.
  const Catalogue& catalogue = language == Language::kEnglish ? kEnglish : kFinnish;
  return catalogue[static_cast<int>(id)];
}

// Matches the whole name exactly, capitals included: "en" gives English, while "EN" and an empty
// name give no value. The caller can thus tell an unknown name from a choice of Finnish and decide
// what to do.
std::optional<Language> LanguageNamed(std::string_view name) {
  if (name == "fi") return Language::kFinnish;
  if (name == "en") return Language::kEnglish;
  return std::nullopt;
}

void PrintPlaced(PcDisplay& screen, const PlacedText& placed) {
  // Grid rows start at 1, so 0 is free to mean "no place of its own". kMinutes, for example, has
  // row 0 and lands right behind whatever was printed last.
  if (placed.row > 0) screen.Locate(placed.row, placed.column);
  // The entry carries no colour, so the caller sets one before this call.
  screen.Print(placed.text);
}

}  // namespace purnakka
