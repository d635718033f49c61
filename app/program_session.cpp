/*
 * Builds a run in stages and ends it. Start reads the input script, chooses and checks the record,
 * opens the backend, then makes the platform, the game, an autopilot if asked for, and the steps.
 * A stage that fails sets the status and returns null, which destroys the half-built run. End
 * finishes the outputs; the destructor saves what changed of the window's shape.
 */
#include "app/program_session.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "app/record_location.h"
#include "app/start_check.h"
#include "app/window_choice.h"
#include "backends/headless/headless_backend.h"
#include "combat/autopilot.h"
#include "driver/program_steps.h"
#include "files/known_folders.h"
#include "files/text_files.h"
#include "game/game.h"
#include "host_input/input_script.h"
#include "options/run_settings.h"
#include "options/settings_file.h"

namespace purnakka {
namespace {

// Without --clock a headless run gets a fixed 12 * 3600 = 43200, not the time of day it is started
// at.
Result<std::unique_ptr<Backend>> MakeBackend(const Options& o) {
  if (o.headless) return std::make_unique<HeadlessBackend>(o.clock.value_or(12 * 3600.0));
  return OpenWindow(WindowSettingsFor(o));
}

// Remembers what the player changed of the window in play.
void RememberWindow(const std::string& file, const std::optional<WindowShape>& opened,
                    const std::optional<WindowShape>& left, PlayerNotices& notices) {
  // Both shapes are needed to tell a change: opened at 640x480 and left at 800x600, only
  // window_size is passed on.
  if (file.empty() || !opened || !left) return;
  std::vector<std::pair<std::string, std::string>> changes;
  if (left->fullscreen != opened->fullscreen)
    changes.emplace_back("fullscreen", YesNo(left->fullscreen));
  if (left->width != opened->width || left->height != opened->height)
    changes.emplace_back("window_size", WindowSizeValue(left->width, left->height));
  if (const Result<> remembered = RememberSettings(file, changes); !remembered) {
    notices.Tell("the window is not remembered: " + remembered.failure().reason);
    // Shown at once, since this runs from the destructor and no later step would show it.
    notices.Show();
  }
}

}  // namespace

ProgramSession::ProgramSession(const Options& options, const std::string& settingsFile,
                               PlayerNotices notices)
    : options_(options), settingsFile_(settingsFile), notices_(std::move(notices)) {}

// The body runs while the members still live; they then go in reverse order of declaration, so the
// steps, pilot and game go before the platform, and that before its backend. A start that failed
// earlier has no backend and saves nothing.
ProgramSession::~ProgramSession() {
  // Whatever ended the run, the window as the player leaves it is remembered.
  if (backend_) RememberWindow(settingsFile_, opened_, backend_->Shape(), notices_);
}

int ProgramSession::Fail(const std::string& message, int status) const {
  std::fprintf(stderr, "purnakka: %s\n", message.c_str());
  if (notices_.dialogs()) ShowDialog(Backend::Message::kError, message);
  return status;
}

std::unique_ptr<ProgramSession> ProgramSession::Start(const Options& o,
                                                      const std::string& settingsFile, bool desktop,
                                                      PlayerNotices notices, int& status) {
  // Made first so that the stages below can report through Fail; the constructor is private, out
  // of make_unique's reach.
  std::unique_ptr<ProgramSession> run(new ProgramSession(o, settingsFile, std::move(notices)));
  if (!o.inputFile.empty()) {
    const Result<std::string> text = ReadWholeFile(o.inputFile);
    if (!text) {
      status = run->Fail(
          "cannot read the input script " + o.inputFile + ": " + text.failure().reason, 2);
      return nullptr;
    }
    Result<InputScript> parsed = ParseInputScript(*text);
    if (!parsed) {
      status = run->Fail(o.inputFile + ": " + parsed.failure().reason, 2);
      return nullptr;
    }
    // The run owns the script, as the platform is later given only a plain pointer to it.
    run->script_ = std::make_unique<ScriptInput>(std::move(*parsed));
  }

  RecordRequest request;
  request.dataFile = o.dataFile;
  request.dataGiven = o.dataGiven;
  request.userRecord = o.userRecord;
  request.headless = o.headless;
  request.shippedRecord = ShippedRecordBeside(ProgramFile());
  request.userFolder = UserDataFolder();
  // May copy the shipped record into the user's folder, so it comes after the script checks: a bad
  // script leaves no new record behind.
  const Result<RecordChoice> chosen = ChooseRecord(request);
  if (!chosen) {
    status = run->Fail(chosen.failure().reason, 1);  // as a missing record is
    return nullptr;
  }
  const RecordChoice& record = *chosen;

  PlatformSettings settings = PlatformSettingsFor(o);
  settings.dataFile = record.dataFile;
  settings.playersRecord = record.players;
  settings.installedRecord = record.installed;
  if (desktop) settings.recordAdvice = RecordAdvice(request);
  settings.dialogs = run->notices_.dialogs();
  // Zero means go on; another value becomes the program's status.
  if (const int refused = CheckTheStart(desktop && !o.headless, settings, run->notices_)) {
    status = refused;
    return nullptr;
  }

  Result<std::unique_ptr<Backend>> backend = MakeBackend(o);
  if (!backend) {
    status = run->Fail(backend.failure().reason, 1);
    return nullptr;
  }
  run->backend_ = std::move(*backend);
  run->opened_ = run->backend_->Shape();
  // A timedemo's time leaves out the record checks and the opening of the window, but includes
  // making the platform and the game.
  run->started_ = std::chrono::steady_clock::now();
  run->platform_ = std::make_unique<Platform>(*run->backend_, settings);
  if (const std::string refused = run->platform_->OutputRefused(); !refused.empty()) {
    status = run->Fail(refused, 2);
    return nullptr;
  }
  run->game_ = std::make_unique<Game>(*run->platform_);
  run->game_->language = o.language;
  if (run->script_) run->platform_->AttachInput(run->script_.get());
  // ParseOptions refuses --autoplay together with --input, so the pilot does not compete with a
  // script.
  if (o.autoplay) {
    run->pilot_ =
        std::make_unique<Autopilot>(run->game_->state, o.autoplayGames, o.autoplayPassword);
    run->platform_->AttachInput(run->pilot_.get());
  }
  run->steps_ = std::make_unique<ProgramSteps>(*run->game_);
  return run;
}

int ProgramSession::End(int status) {
  // A second call neither finishes the outputs nor prints the speed again.
  if (ended_) return status;
  ended_ = true;
  platform_->Finish();
  // Asked only after Finish; a failed write turns 0 into 1, while a status already non-zero is
  // kept.
  if (status == 0 && !platform_->OutputsWritten()) status = 1;
  if (!options_.timedemoFile.empty()) {
    const std::int64_t frames = platform_->framesPresented();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    // 600 frames in 2.5 seconds print fps=240; a zero time prints 0 instead of dividing.
    std::printf("timedemo frames=%lld seconds=%.3f fps=%.0f\n", static_cast<long long>(frames),
                seconds, seconds > 0 ? frames / seconds : 0.0);
  }
  return status;
}

}  // namespace purnakka
