// The program's entry: the command line, the backend, then the game.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/atlas_sheet.h"
#include "app/host_process.h"
#include "app/options.h"
#include "app/player_messages.h"
#include "app/record_location.h"
#include "app/run_settings.h"
#include "app/settings_file.h"
#include "app/start_check.h"
#include "app/window_choice.h"
#include "backends/headless/headless_backend.h"
#include "combat/autopilot.h"
#include "driver/game_driver.h"
#include "files/known_folders.h"
#include "files/text_files.h"
#include "game/game.h"
#include "host_input/input_script.h"
#include "machine/program_end.h"
#include "platform/platform.h"

namespace purnakka {
namespace {

// One line on standard error; 2 is the status of a refused command line. A window run that may
// have nobody reading standard error (one started from the desktop's menu) says it in a dialog
// too.
int Fail(const std::string& message, int status = 2, bool dialog = false) {
  std::fprintf(stderr, "purnakka: %s\n", message.c_str());
  if (dialog) ShowDialog(Backend::Message::kError, message);
  return status;
}

// Whether a command line that cannot be read meant a window run: one that asks for no window,
// or only for a text or a picture, has someone to read standard error.
bool MeantAWindow(const std::vector<std::string>& arguments) {
  for (const std::string& a : arguments) {
    if (a == "--headless" || a == "--timedemo" || a == "--atlas-sheet" || a == "--help" ||
        a == "--version") {
      return false;
    }
  }
  return true;
}

std::unique_ptr<Backend> MakeBackend(const Options& o, std::string& error) {
  if (o.headless) return std::make_unique<HeadlessBackend>(o.clock.value_or(12 * 3600.0));
  return OpenWindow(WindowSettingsFor(o), error);
}

// A program of the desktop, not of the browser (the build says which). The page keeps the
// player's choices in the browser's own storage, so the browser build has no settings file and,
// this being a constant, carries none of its code; and the page's record is the page's own, its
// messages word the way to one for the page, where a desktop program fits them to how it was
// installed.
constexpr bool kDesktopHost = PURNAKKA_DESKTOP_HOST != 0;

// The settings file of the run, read, and the command line parsed again over it (the command
// line over the file over the defaults); empty when the run uses none.
std::string ReadSettingsFile(const std::vector<std::string>& arguments, OptionsResult& parsed,
                             PlayerNotices& notices) {
  const Options& o = *parsed.options;
  if (!kDesktopHost || o.help || o.version) return {};
  const std::string file = SettingsFileFor(o, UserSettingsFolder());
  if (file.empty()) return {};
  Options fromFile;
  for (const std::string& message : LoadSettings(file, fromFile))
    notices.Tell(message);
  parsed = ParseOptions(arguments, std::move(fromFile));
  return file;
}

// Remembers what the player changed of the window in play.
void RememberWindow(const std::string& file, const std::optional<WindowShape>& opened,
                    const std::optional<WindowShape>& left, PlayerNotices& notices) {
  if (!kDesktopHost || file.empty() || !opened || !left) return;
  std::vector<std::pair<std::string, std::string>> changes;
  if (left->fullscreen != opened->fullscreen)
    changes.emplace_back("fullscreen", YesNo(left->fullscreen));
  if (left->width != opened->width || left->height != opened->height)
    changes.emplace_back("window_size", WindowSizeValue(left->width, left->height));
  if (const std::string failed = RememberSettings(file, changes); !failed.empty()) {
    notices.Tell("the window is not remembered: " + failed);
    notices.Show();
  }
}

int Run(const Options& o, const std::string& settingsFile, PlayerNotices& notices) {
  const bool dialogs = notices.dialogs();
  std::unique_ptr<ScriptInput> script;
  if (!o.inputFile.empty()) {
    auto text = ReadWholeFile(o.inputFile);
    if (!text) return Fail("cannot read the input script " + o.inputFile, 2, dialogs);
    ScriptParseResult parsed = ParseInputScript(*text);
    if (!parsed.script) return Fail(o.inputFile + ": " + parsed.error, 2, dialogs);
    script = std::make_unique<ScriptInput>(std::move(*parsed.script));
  }

  RecordRequest request;
  request.dataFile = o.dataFile;
  request.dataGiven = o.dataGiven;
  request.userRecord = o.userRecord;
  request.headless = o.headless;
  request.shippedRecord = ShippedRecordBeside(ProgramFile());
  request.userFolder = UserDataFolder();
  const RecordChoice record = ChooseRecord(request);
  if (!record.error.empty()) return Fail(record.error, 1, dialogs);  // as a missing record is

  PlatformSettings settings = PlatformSettingsFor(o);
  settings.dataFile = record.dataFile;
  settings.playersRecord = record.players;
  settings.installedRecord = record.installed;
  if (kDesktopHost) settings.recordAdvice = RecordAdvice(request);
  settings.dialogs = dialogs;
  if (const int refused = CheckTheStart(kDesktopHost && !o.headless, settings, notices))
    return refused;

  std::string error;
  std::unique_ptr<Backend> backend = MakeBackend(o, error);
  if (!backend) return Fail(error, 1, dialogs);
  const std::optional<WindowShape> opened = backend->Shape();
  // The window as the player leaves it is remembered when the game ends, however it ends.
  struct Remember {
    const Backend& backend;
    const std::optional<WindowShape>& opened;
    const std::string& file;
    PlayerNotices& notices;
    ~Remember() { RememberWindow(file, opened, backend.Shape(), notices); }
  } remember{*backend, opened, settingsFile, notices};

  const auto started = std::chrono::steady_clock::now();
  int status = 0;
  std::int64_t frames = 0;
  try {
    Platform platform(*backend, settings);
    Game game(platform);
    game.language = o.language;
    std::unique_ptr<Autopilot> pilot;
    if (script) platform.AttachInput(script.get());
    if (o.autoplay) {
      pilot = std::make_unique<Autopilot>(game.state, o.autoplayGames, o.autoplayPassword);
      platform.AttachInput(pilot.get());
    }
    try {
      RunProgram(game);
    } catch (const ProgramEnd& end) {
      platform.Finish();
      status = end.status;
      if (!end.message.empty()) std::fprintf(stderr, "purnakka: %s\n", end.message.c_str());
    }
    if (status == 0 && !platform.OutputsWritten()) status = 1;
    frames = platform.framesPresented();
  } catch (const ProgramEnd& end) {
    return end.message.empty() ? end.status : Fail(end.message, end.status, dialogs);
  }
  if (!o.timedemoFile.empty()) {
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("timedemo frames=%lld seconds=%.3f fps=%.0f\n", static_cast<long long>(frames),
                seconds, seconds > 0 ? frames / seconds : 0.0);
  }
  return status;
}

}  // namespace
}  // namespace purnakka

int main(int argc, char** argv) {
  using namespace purnakka;
  const std::vector<std::string> arguments = StartHostProcess(argc, argv);
  OptionsResult parsed = ParseOptions(arguments);
  // A refused command line may come from a desktop entry, where nobody reads standard error.
  const bool dialog = ShowsDialogs(MeantAWindow(arguments));
  if (!parsed.options) return Fail(parsed.error, 2, dialog);
  PlayerNotices notices(dialog);
  const std::string settingsFile = ReadSettingsFile(arguments, parsed, notices);
  if (!parsed.options) return Fail(parsed.error, 2, dialog);
  const Options& o = *parsed.options;
  if (o.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (o.version) {
    std::fputs(VersionText().c_str(), stdout);
    return 0;
  }
  if (!o.atlasSheetFile.empty()) {
    if (!WriteAtlasSheet(o.atlasSheetFile))
      return Fail("cannot write the atlas sheet " + o.atlasSheetFile, 1);
    return 0;
  }
  return EndRun(Run(o, settingsFile, notices));
}
