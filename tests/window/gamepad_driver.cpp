// Plays the game in the real window with a virtual game controller that SDL provides in-process:
// the controller is plugged in, its buttons pressed and its stick moved at fixed frames, pulled
// out mid-game and plugged in again. The run is recorded (--record, --frame-hashes, --trace) so
// that gamepad_test.sh can check what the game got and replay it headless.
// Usage: gamepad_driver DATA_DAT RECORDING FRAME_HASHES TRACE
#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/step_hosts.h"
#include "backends/sdl/sdl_backend.h"
#include "driver/program_steps.h"
#include "game/game.h"
#include "platform/platform.h"
#include "window/virtual_pad.h"

namespace purnakka {
namespace {

enum class Action { kPlug, kUnplug, kButtonDown, kButtonUp, kAxis };

// One thing done to the controller: once `frame` frames are on view and `polls` more event
// polls have passed since the step before (frames stand still while the game pauses).
struct Step {
  int frame;
  int polls;
  Action action;
  int control = 0;  // SDL_GameControllerButton or SDL_GameControllerAxis
  int value = 0;    // axis position
};

constexpr int kA = SDL_CONTROLLER_BUTTON_A, kX = SDL_CONTROLLER_BUTTON_X,
              kBack = SDL_CONTROLLER_BUTTON_BACK, kStart = SDL_CONTROLLER_BUTTON_START,
              kUp = SDL_CONTROLLER_BUTTON_DPAD_UP, kStickX = SDL_CONTROLLER_AXIS_LEFTX,
              kTrigger = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;

// clang-format off
const Step kSteps[] = {
    {3, 0, Action::kPlug},
    {5, 0, Action::kButtonDown, kBack}, {6, 0, Action::kButtonUp, kBack},     // the banner
    {15, 0, Action::kButtonDown, kBack}, {16, 0, Action::kButtonUp, kBack},   // the story
    {35, 0, Action::kButtonDown, kA}, {36, 0, Action::kButtonUp, kA},         // play
    {55, 0, Action::kButtonDown, kA}, {56, 0, Action::kButtonUp, kA},         // end the intro
    {70, 0, Action::kAxis, kStickX, -32768}, {90, 0, Action::kAxis, kStickX, 0},  // aim left
    {95, 0, Action::kButtonDown, kUp}, {96, 0, Action::kButtonUp, kUp},       // aim up
    {100, 0, Action::kAxis, kTrigger, 32767}, {101, 0, Action::kAxis, kTrigger, -32768},  // fire
    {115, 0, Action::kButtonDown, kX}, {116, 0, Action::kButtonUp, kX},       // the revolver
    {120, 0, Action::kButtonDown, kStart}, {0, 2, Action::kButtonUp, kStart},  // pause
    {0, 30, Action::kButtonDown, kStart}, {0, 2, Action::kButtonUp, kStart},   // and go on
    {125, 0, Action::kButtonDown, kA}, {126, 0, Action::kButtonUp, kA},       // fire again
    {130, 0, Action::kAxis, kStickX, 32767},                                  // aim right...
    {140, 0, Action::kUnplug},                                                // ...pulled out
    {160, 0, Action::kPlug},
    {165, 0, Action::kButtonDown, kBack}, {166, 0, Action::kButtonUp, kBack},  // give up
    {235, 0, Action::kButtonDown, kBack}, {236, 0, Action::kButtonUp, kBack},  // quit
};
// clang-format on

// The SDL window with a controller worked by the steps above.
class VirtualPadBackend final : public Backend {
 public:
  explicit VirtualPadBackend(std::unique_ptr<Backend> window) : window_(std::move(window)) {}

  void Show(const Page& page) override {
    ++frames_;
    window_->Show(page);
  }
  double Now() override { return window_->Now(); }
  void SleepUntil(double time) override { window_->SleepUntil(time); }
  bool HasLiveKeyboard() const override { return window_->HasLiveKeyboard(); }
  double StartTimeOfDay() override { return window_->StartTimeOfDay(); }
  bool KeepPicture(const Page& page, std::string& where, std::string& error) override {
    return window_->KeepPicture(page, where, error);
  }
  void Notify(std::string_view message) override { window_->Notify(message); }

  void TakeEvents(std::vector<InputEvent>& events) override {
    ++polls_;
    while (next_ < std::size(kSteps) && frames_ >= kSteps[next_].frame &&
           polls_ >= kSteps[next_].polls) {
      Do(kSteps[next_++]);
      polls_ = 0;
    }
    window_->TakeEvents(events);
  }

 private:
  void Do(const Step& step) {
    switch (step.action) {
      case Action::kPlug:
        pad_ = std::make_unique<testing::VirtualPad>();
        std::printf("plugged at frame %d\n", frames_);
        break;
      case Action::kUnplug:
        std::printf("unplugged at frame %d\n", frames_);
        pad_.reset();
        break;
      case Action::kButtonDown:
      case Action::kButtonUp:
        pad_->Button(step.control, step.action == Action::kButtonDown);
        break;
      case Action::kAxis:
        pad_->Axis(step.control, step.value);
        break;
    }
    std::fflush(stdout);
  }

  std::unique_ptr<Backend> window_;
  std::unique_ptr<testing::VirtualPad> pad_;
  int frames_ = 0;
  int polls_ = 0;
  std::size_t next_ = 0;
};

}  // namespace
}  // namespace purnakka

int main(int argc, char** argv) {
  using namespace purnakka;
  if (argc != 5) {
    std::fprintf(stderr, "usage: gamepad_driver DATA_DAT RECORDING FRAME_HASHES TRACE\n");
    return 2;
  }
  // The virtual display's window may never get the focus; the controller is heard all the same.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  std::string error;
  std::unique_ptr<Backend> window = OpenSdlBackend(WindowSettings{}, error);
  if (!window) {
    std::fprintf(stderr, "gamepad_driver: %s\n", error.c_str());
    return 1;
  }
  VirtualPadBackend backend(std::move(window));
  PlatformSettings settings;
  settings.dataFile = argv[1];
  settings.seed = 1;
  settings.recordFile = argv[2];
  settings.frameHashFile = argv[3];
  settings.traceFile = argv[4];
  Platform platform(backend, settings);
  if (!platform.OutputRefused().empty()) {
    std::fprintf(stderr, "gamepad_driver: %s\n", platform.OutputRefused().c_str());
    return 2;
  }
  Game game(platform);
  ProgramSteps steps(game);
  const int status = RunInRealTime(steps, platform, backend);
  platform.Finish();
  return status;
}
