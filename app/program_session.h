#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "app/player_messages.h"
#include "options/options.h"
#include "platform/backend.h"
#include "platform/platform.h"

namespace purnakka {

class Autopilot;
class ProgramSteps;
class ScriptInput;
struct Game;

// One run of the program, from its set-up to its end: the input script, the record chosen, the
// window, the machine, the game and its steps, held together while the host runs the steps.
class ProgramSession {
 public:
  // Nothing, with the program's status in `status`, when the run cannot start (a refused input
  // script or output file, no record, no window); said on standard error, and in a dialog where
  // nobody may read that. `desktop`: a program of the desktop, whose messages fit how it was
  // installed, and whose record is looked at before the window opens. `notices`: what the player
  // was told so far (the settings file's lines), shown with the start's own.
  static std::unique_ptr<ProgramSession> Start(const Options& options,
                                               const std::string& settingsFile, bool desktop,
                                               PlayerNotices notices, int& status);
  ~ProgramSession();
  ProgramSession(const ProgramSession&) = delete;
  ProgramSession& operator=(const ProgramSession&) = delete;

  ProgramSteps& steps() { return *steps_; }
  Platform& platform() { return *platform_; }
  Backend& backend() { return *backend_; }
  // A run in a window or the page, paced in real time; else a headless one, as fast as it goes.
  bool InRealTime() const { return !options_.headless; }
  // The program has ended with `status`: the outputs are finished, a timedemo's speed printed and
  // the window as the player left it remembered. Gives the program's status.
  int End(int status);

 private:
  ProgramSession(const Options& options, const std::string& settingsFile, PlayerNotices notices);
  // Says why the run cannot start or go on, on standard error and where needed in a dialog.
  int Fail(const std::string& message, int status) const;

  Options options_;
  std::string settingsFile_;
  PlayerNotices notices_;
  std::unique_ptr<ScriptInput> script_;
  std::unique_ptr<Backend> backend_;
  std::optional<WindowShape> opened_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<Autopilot> pilot_;
  std::unique_ptr<ProgramSteps> steps_;
  std::chrono::steady_clock::time_point started_;
  bool ended_ = false;
};

}  // namespace purnakka
