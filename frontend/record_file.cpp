#include "frontend/record_file.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string_view>

#include "files/text_files.h"
#include "frontend/record_items.h"
#include "game/game.h"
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

// The fault a failed write reports, in the words of the old file errors.
std::string WriteFault(int error) {
  struct Fault {
    int error;
    const char* shown;
  };
  static constexpr Fault kFaults[] = {
      {ENOSPC, "Disk full"},
      {EDQUOT, "Disk full"},
      {EFBIG, "Disk full"},
      {EACCES, "Permission denied"},
      {EPERM, "Permission denied"},
      {EROFS, "Permission denied"},
      {ENOENT, "Path not found"},
      {ENOTDIR, "Path not found"},
      {EISDIR, "Path/File access error"},
      {EEXIST, "Path/File access error"},
      {EBUSY, "Path/File access error"},
      {ENOTEMPTY, "Path/File access error"},
  };
  for (const Fault& fault : kFaults) {
    if (error == fault.error) return fault.shown;
  }
  return "Device I/O error";
}

void AppendText(std::string& out, std::string_view text) {
  out += RecordTextItem(text);
  out += "\r\n";
}

void AppendNumber(std::string& out, float value) {
  out += FormatNumber(value);
  out += " \r\n";
}

}  // namespace

void ReadRecord(Game& game) {
  GameState& s = game.state;
  Platform& machine = game.platform;
  const std::optional<std::string> bytes = ReadWholeFile(machine.dataFile());
  if (!bytes) {
    std::error_code ignored;
    const std::string where = std::filesystem::absolute(machine.dataFile(), ignored).string();
    machine.FatalError("File not found",
                       "no record file " + where +
                           " (tools/play.sh puts the shipped one in place; --data FILE names "
                           "another)");
  }
  RecordItemReader in(*bytes);
  const auto text = [&] {
    std::optional<std::string> item = in.Text();
    if (!item) machine.FatalError("Input past end of file");
    return std::move(*item);
  };
  const auto number = [&] {
    const std::optional<float> item = in.Number();
    if (!item) machine.FatalError("Input past end of file");
    return *item;
  };
  s.bestName = text();
  s.bestScore = number();
  s.bestBossEnergy = number();
  s.bestEpisode = number();
  s.bestLevel = number();
  s.bestHealth = number();
  s.bestAccuracy = number();
  s.bestPlayMinutes = number();
  s.totalPlayMinutes = number();
  s.bestCheckWord = text();
  s.bestCheatBonus = number();
}

void WriteRecord(Game& game) {
  // The autopilot's games are for show; the record it beats in memory stays the player's on disk.
  if (game.platform.KeepsRecordFile()) return;
  const GameState& s = game.state;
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
  // Written beside and renamed over the old file: a failed write leaves the old record whole.
  if (const int error = ReplaceFileAtomically(game.platform.dataFile(), out); error != 0) {
    game.platform.FatalError(WriteFault(error));
  }
}

void VerifyRecord(Game& game) {
  GameState& s = game.state;
  const std::string expectedCheckWord = CheckWordFor(s.bestScore).value_or("");
  if (s.bestCheckWord != expectedCheckWord) s.bestName = "Neurovelho";
  if (s.bestCheatBonus != 0) s.bestName = "jekutus";
}

std::optional<std::string> CheckWordFor(float score) {
  for (const ScoreBand& band : kScoreBands) {
    if (score >= band.lowest && score <= band.highest) return band.word;
  }
  return std::nullopt;
}

}  // namespace purnakka
