/*
 * Turns the bytes of a record file into a StoredRecord and back, and matches scores to check
 * words. Parsing pulls the items one after another from a single RecordItemReader, so the order of
 * the calls is the file's layout, and writing has to follow the same order. A record comes out
 * only when no item raised a fault.
 */
#include "frontend/record_format.h"

#include <array>
#include <limits>

#include "files/message_text.h"
#include "frontend/record_items.h"
#include "game/number_format.h"

namespace purnakka {
namespace {

// Closed ranges of whole-number scores in ascending order; a score between two bands, or below
// the first, has no word.
struct ScoreBand {
  float lowest;
  float highest;
  const char* word;
};

constexpr float kNoLimit = std::numeric_limits<float>::infinity();

constexpr std::array<ScoreBand, 16> kScoreBands{{
    {0, 499, "lanttu"},
    {500, 999, "porkkana"},
    {1000, 1999, "nauris"},
    {2000, 2999, "kaali"},
    {3000, 3999, "sipuli"},
    {4000, 4999, "retiisi"},
    {5000, 5999, "persilja"},
    {6000, 7499, "tilli"},
    {7500, 8999, "selleri"},
    {9000, 10499, "kurpitsa"},
    {10500, 11999, "herne"},
    {12000, 13999, "papu"},
    {14000, 15999, "punajuu"},
    {16000, 17999, "pinaatti"},
    {18000, 19999, "fenkoli"},
    {20000, kNoLimit, "kurkku"},
}};

void AppendText(std::string& out, std::string_view text) {
  out += RecordTextItem(text);
  out += "\r\n";
}

// The blank before the line end closes the number for RecordItemReader::NumberItem, which stops at
// a space; EndItem then steps over the blank and the CR LF.
void AppendNumber(std::string& out, float value) {
  out += FormatNumber(value);
  out += " \r\n";
}

// As much of a wrong item as a message quotes: enough to know the file by.
constexpr std::size_t kShownOfAnItem = 16;

// The items in file order, as the messages name them.
constexpr const char* kItemNames[] = {
    "the name",           "the best score", "the boss's energy", "the episode",
    "the level",          "the health",     "the accuracy",      "the play minutes",
    "the minutes in all", "the check word", "the cheat marker",
};

}  // namespace

ParsedRecord ParseRecord(std::string_view bytes) {
  RecordItemReader in(bytes);
  StoredRecord r;
  ParsedRecord parsed;
  int item = 0;
  // The first wrong item is the one reported; later ones leave its fault and text alone.
  const auto refuse = [&](const char* fault, std::string why) {
    if (parsed.fault) return;
    parsed.fault = fault;
    parsed.why = std::move(why);
  };
  // A file cut short is told as such, even when the cut left a wrong item before the end.
  const auto pastEnd = [&] {
    if (parsed.fault == kPastEnd) return;
    parsed.fault = kPastEnd;
    parsed.why = "ends before its eleven items (empty, cut short or no record)";
  };
  const auto wrongItem = [&](const std::string& found, const char* form) {
    refuse(kNotARecord, "holds no record: its item " + std::to_string(item) + ", " +
                            kItemNames[item - 1] + ", is " + QuotedText(found, kShownOfAnItem) +
                            ", not " + form);
  };
  const auto text = [&](std::string& field) {
    ++item;
    std::optional<std::string> found = in.Text();
    if (!found) return pastEnd();
    field = std::move(*found);
  };
  // A wrong number leaves its field at 0 and lets reading go on, so that a later missing item can
  // still turn the fault into kPastEnd. Counting before the read makes item 2 match kItemNames[1],
  // "the best score".
  const auto number = [&](float& field) {
    ++item;
    const std::optional<std::string> found = in.NumberItem();
    if (!found) return pastEnd();
    if (!IsRecordNumber(*found)) return wrongItem(*found, "a number");
    field = ParseRecordNumber(*found);
  };
  text(r.bestName);
  number(r.bestScore);
  number(r.bestBossEnergy);
  number(r.bestEpisode);
  number(r.bestLevel);
  number(r.bestHealth);
  number(r.bestAccuracy);
  number(r.bestPlayMinutes);
  number(r.totalPlayMinutes);
  text(r.bestCheckWord);
  // Has to run before the next read, while item is still 10, so that the message names the check
  // word. An empty word passes, as find_first_not_of then finds nothing.
  if (!parsed.fault &&
      r.bestCheckWord.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos) {
    wrongItem(r.bestCheckWord, "a check word");
  }
  number(r.bestCheatBonus);
  if (!parsed.fault) parsed.record = std::move(r);
  return parsed;
}

std::string RecordBytes(const StoredRecord& s) {
  std::string out;
  AppendText(out, s.bestName);
  AppendNumber(out, s.bestScore);
  AppendNumber(out, s.bestBossEnergy);
  AppendNumber(out, s.bestEpisode);
  AppendNumber(out, s.bestLevel);
  AppendNumber(out, s.bestHealth);
  AppendNumber(out, s.bestAccuracy);
  AppendNumber(out, s.bestPlayMinutes);
  AppendNumber(out, s.totalPlayMinutes);
  AppendText(out, s.bestCheckWord);
  AppendNumber(out, s.bestCheatBonus);
  return out;
}

// Both ends of a band count: 7499 gives "tilli" and 7500 "selleri", while 7499.5 or a negative
// score gets nothing.
std::optional<std::string> CheckWordFor(float score) {
  for (const ScoreBand& band : kScoreBands) {
    if (score >= band.lowest && score <= band.highest) return band.word;
  }
  return std::nullopt;
}

}  // namespace purnakka
