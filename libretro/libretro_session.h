#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "backends/libretro/libretro_backend.h"
#include "game/text_catalogue.h"
#include "host_input/input_script.h"
#include "platform/platform.h"

namespace purnakka {

class ProgramSteps;
struct Game;

// What a run of the libretro core is started from.
struct LibretroSetup {
  LibretroFrontend frontend;
  // The frontend's save folder, which keeps the player's record in purnakka/Data.dat, and its
  // system folder, which keeps the core's shipped record (purnakka/shipped/Data.dat; in the
  // save folder when the frontend names no system folder).
  std::filesystem::path saveFolder;
  std::filesystem::path systemFolder;
  // The content: an input script, played as --input plays it; none: the player plays.
  std::optional<InputScript> content;
  std::string contentText;  // as the frontend gave it, to tell a saved state's content
  Language language = Language::kFinnish;
};

// One run of the game in the frontend: the record put in place, the backend, the machine, the
// game and its steps, and the frontend's calls as its clock.
class LibretroSession {
 public:
  // The frontend calls the core this often: each call is one frame of its time.
  static constexpr double kCallsPerSecond = 60;
  // Where a content's replay starts its clock, as a headless --input run does: noon.
  static constexpr double kContentStartTimeOfDay = 12 * 3600.0;

  // Nothing, with the reason in `error`, when the record cannot be put in place. `startTimeOfDay`
  // comes from the content (noon) or the local time unless given (a saved state's).
  static std::unique_ptr<LibretroSession> Start(
      const LibretroSetup& setup, std::string& error,
      std::optional<double> startTimeOfDay = std::nullopt,
      std::optional<std::vector<std::optional<std::string>>> replayedRecordReads = std::nullopt);
  ~LibretroSession();
  LibretroSession(const LibretroSession&) = delete;
  LibretroSession& operator=(const LibretroSession&) = delete;

  // One call of the frontend: the machine's time goes on by one frame of the frontend's, and the
  // steps whose waits fall due by then are run, each presented frame coming into view at its
  // retrace. The program's status once it has ended.
  std::optional<int> RunFrame();
  // Runs the next step at once, whatever its time (a saved state played back); false once the
  // program has ended.
  bool StepNow();

  LibretroBackend& backend() { return *backend_; }
  Platform& platform() { return *platform_; }
  const LibretroSetup& setup() const { return setup_; }
  double startTimeOfDay() const { return startTimeOfDay_; }
  std::int64_t calls() const { return calls_; }
  void SetCalls(std::int64_t calls) { calls_ = calls; }
  // The content script as far as it has been played; nothing without content.
  std::optional<ScriptInput::Position> contentPosition() const;
  // A recording played back in place of the content and the player (a saved state), until
  // PlayLive.
  void PlayBack(InputScript recording);
  bool PlayedBackToItsEnd() const { return playedBack_ && playedBack_->Exhausted(); }
  // From now on the content, resumed where a saved run had it, or the player gives the input.
  void PlayLive(std::optional<ScriptInput::Position> content);

 private:
  LibretroSession(const LibretroSetup& setup, double startTimeOfDay);
  std::optional<int> Ended();
  void SetUp(const PlatformSettings& settings);

  LibretroSetup setup_;
  double startTimeOfDay_;
  std::unique_ptr<LibretroBackend> backend_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<ScriptInput> content_;
  std::unique_ptr<ScriptInput> playedBack_;
  std::unique_ptr<ProgramSteps> steps_;
  std::int64_t calls_ = 0;
  std::optional<int> status_;  // once the program has ended
};

}  // namespace purnakka
