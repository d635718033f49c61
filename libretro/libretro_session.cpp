/*
 * Runs one game on the frontend's calls. Start settles where the record file is and then has SetUp
 * build the backend, platform, game and steps, each on the one before. RunFrame turns the number
 * of calls into the time and steps the game while its wait is due. PlayBack and PlayLive switch
 * the platform between a recording and the session's own content, and Ended keeps the final status
 * once the game is over.
 */
#include "libretro/libretro_session.h"

#include <system_error>

#include "app/record_location.h"
#include "backends/local_time.h"
#include "driver/program_steps.h"
#include "files/text_files.h"
#include "files/utf8_path.h"
#include "game/game.h"

namespace purnakka {
namespace {

namespace fs = std::filesystem;

// The record the game ships with, built into the core: a core is often copied about on its own.
constexpr char kShippedRecord[] = {
#include "shipped_record.inc"
};
// The size is given because a plain C string would stop at the first zero byte.
constexpr std::string_view kShipped(kShippedRecord, sizeof kShippedRecord);

// More steps than one call can have due (a frame, or a few looks for a key): a wait that keeps
// falling due at once gives the frontend its turn all the same.
constexpr int kMostStepsACall = 64;

// The core's own copy of the shipped record, for the record's first time and for a damaged one.
std::string PutShippedCopy(const fs::path& copy) {
  // A copy that already matches is left alone; anything else is written anew, so the shipped
  // record is right before ChooseRecord looks at it.
  if (ReadWholeFile(Utf8FromPath(copy)) == std::optional<std::string>(kShipped)) return {};
  std::error_code error;
  fs::create_directories(copy.parent_path(), error);
  if (error)
    return "cannot make the folder " + Utf8FromPath(copy.parent_path()) + ": " + error.message();
  if (const int failed = ReplaceFileAtomically(Utf8FromPath(copy), kShipped); failed != 0)
    return "cannot write the shipped record " + Utf8FromPath(copy) + ": " +
           std::make_error_code(static_cast<std::errc>(failed)).message();
  return {};
}

}  // namespace

// Builds no parts yet: SetUp must run before any other method is used.
LibretroSession::LibretroSession(const LibretroSetup& setup, double startTimeOfDay)
    : setup_(setup), startTimeOfDay_(startTimeOfDay) {}

LibretroSession::~LibretroSession() = default;

std::unique_ptr<LibretroSession> LibretroSession::Start(
    const LibretroSetup& setup, std::string& error, std::optional<double> startTimeOfDay,
    std::optional<std::vector<std::optional<std::string>>> replayedRecordReads) {
  if (setup.saveFolder.empty()) {
    error = "the frontend names no save folder to keep the record in";
    return nullptr;
  }
  const fs::path own = (setup.systemFolder.empty() ? setup.saveFolder : setup.systemFolder);
  const fs::path shipped = own / "purnakka" / "shipped" / "Data.dat";
  // Success assigns an empty string, which also clears whatever the caller's error held before.
  if (error = PutShippedCopy(shipped); !error.empty()) return nullptr;
  RecordRequest request;
  request.userRecord = true;
  request.shippedRecord = shipped;
  request.userFolder = setup.saveFolder / "purnakka";
  const RecordChoice record = ChooseRecord(request);
  if (!record.error.empty()) {
    error = record.error;
    return nullptr;
  }

  PlatformSettings settings;
  settings.dataFile = record.dataFile;
  settings.playersRecord = true;
  settings.installedRecord = record.installed;
  settings.recordAdvice = "the core puts its shipped record in " +
                          Utf8FromPath(request.userFolder) + " when none is there";
  settings.dialogs = true;  // said on the frontend's screen
  settings.keepJournal = true;
  settings.replayedRecordReads = std::move(replayedRecordReads);

  // A start time passed in comes first. Otherwise content gets a fixed time, so that a script
  // meets the same clock at each run, and live play gets the local time.
  std::unique_ptr<LibretroSession> run(new LibretroSession(
      setup, startTimeOfDay.value_or(setup.content ? kContentStartTimeOfDay : LocalTimeOfDay())));
  run->SetUp(settings);
  return run;
}

void LibretroSession::SetUp(const PlatformSettings& settings) {
  backend_ = std::make_unique<LibretroBackend>(setup_.frontend, startTimeOfDay_);
  platform_ = std::make_unique<Platform>(*backend_, settings);
  game_ = std::make_unique<Game>(*platform_);
  game_->language = setup_.language;
  if (setup_.content) {
    // The script is copied, so the setup keeps its own. The platform gets a bare pointer, and
    // content_ owns the object behind it.
    content_ = std::make_unique<ScriptInput>(*setup_.content);
    platform_->AttachInput(content_.get());
  }
  steps_ = std::make_unique<ProgramSteps>(*game_);
}

std::optional<int> LibretroSession::RunFrame() {
  if (status_) return status_;
  ++calls_;
  // Worked out from the count rather than added up call by call, so rounding errors do not gather.
  const double now = calls_ / kCallsPerSecond;
  backend_->SetTime(now);
  for (int step = 0; step < kMostStepsACall; ++step) {
    // Read again in each round, since a step changes what the game waits for. A wake time equal to
    // now is already due, and a start is due whatever its time.
    const Wait& wait = platform_->wait();
    if (wait.kind == Wait::Kind::kEnd) break;
    if (wait.kind != Wait::Kind::kStart && wait.wake > now) break;
    steps_->Step();
  }
  return Ended();
}

// Takes one step without looking at the wake time or moving the clock; true means the game can go
// on.
bool LibretroSession::StepNow() {
  if (Ended()) return false;
  steps_->Step();
  return !Ended();
}

std::optional<int> LibretroSession::Ended() {
  const Wait& wait = platform_->wait();
  // status_ guards Finish, so it runs once however often this is called.
  if (!status_ && wait.kind == Wait::Kind::kEnd) {
    platform_->Finish();
    status_ = wait.status;
  }
  return status_;
}

std::optional<ScriptInput::Position> LibretroSession::contentPosition() const {
  if (!content_) return std::nullopt;
  return content_->position();
}

void LibretroSession::PlayBack(InputScript recording) {
  // content_ keeps its place while the recording plays, and PlayLive goes on from there or from
  // the position it is given.
  playedBack_ = std::make_unique<ScriptInput>(std::move(recording));
  platform_->AttachInput(playedBack_.get());
}

void LibretroSession::PlayLive(std::optional<ScriptInput::Position> content) {
  if (content_ && content) content_->Resume(*content);
  // The platform must be pointed elsewhere before playedBack_ is freed, or it would be left with a
  // pointer to a dead object.
  platform_->AttachInput(content_.get());
  playedBack_.reset();
  platform_->EndRecordReplay();
}

}  // namespace purnakka
