// The program's entry: the command line, the backend, then the game.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/host_process.h"
#include "app/player_messages.h"
#include "app/program_session.h"
#include "app/window_choice.h"
#include "options/option_table.h"
#include "options/options.h"
#include "options/settings_file.h"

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
// or only for a text, has someone to read standard error.
bool MeantAWindow(const std::vector<std::string>& arguments) {
  for (const std::string& a : arguments) {
    if (const OptionRow* row = FindOptionRow(a); row && row->windowless) return false;
  }
  return true;
}

// A program of the desktop, not of the browser (the build says which). The page keeps the
// player's choices in the browser's own storage, so the browser build has no settings file and,
// this being a constant, carries none of its code; and the page's record is the page's own, its
// messages word the way to one for the page, where a desktop program fits them to how it was
// installed.
constexpr bool kDesktopHost = PURNAKKA_DESKTOP_HOST != 0;

// The settings file of the run, read, and the command line parsed again over it (the command
// line over the file over the defaults); empty when the run uses none.
std::string ReadSettingsFile(const std::vector<std::string>& arguments, Result<Options>& parsed,
                             PlayerNotices& notices) {
  const Options& o = *parsed;
  if (!kDesktopHost || o.help || o.version) return {};
  const std::string file = SettingsFileFor(o, UserSettingsFolder());
  if (file.empty()) return {};
  Options fromFile;
  for (const std::string& message : LoadSettings(file, fromFile))
    notices.Tell(message);
  parsed = ParseOptions(arguments, std::move(fromFile));
  return file;
}

}  // namespace
}  // namespace purnakka

int main(int argc, char** argv) {
  using namespace purnakka;
  const std::vector<std::string> arguments = StartHostProcess(argc, argv);
  Result<Options> parsed = ParseOptions(arguments);
  // A refused command line may come from a desktop entry, where nobody reads standard error.
  const bool dialog = ShowsDialogs(MeantAWindow(arguments));
  if (!parsed) return Fail(parsed.failure().reason, 2, dialog);
  PlayerNotices notices(dialog);
  const std::string settingsFile = ReadSettingsFile(arguments, parsed, notices);
  if (!parsed) return Fail(parsed.failure().reason, 2, dialog);
  const Options& o = *parsed;
  if (o.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (o.version) {
    std::fputs(VersionText().c_str(), stdout);
    return 0;
  }
  int status = 0;
  std::unique_ptr<ProgramSession> session =
      ProgramSession::Start(o, settingsFile, kDesktopHost, std::move(notices), status);
  if (!session) return status;
  return HostSession(std::move(session));
}
