// The game controller's faults, played as event sequences through the real window backend:
// SDL's virtual controllers are plugged in, their sticks and buttons moved between polls, and
// what the backend (and the platform over it) gives is checked. Run under a virtual display
// (gamepad_sequences_test.sh).
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/sdl_backend.h"
#include "backends/sdl/sdl_events.h"
#include "host_input/gamepad_keys.h"
#include "platform/platform.h"
#include "support/run_task.h"
#include "window/virtual_pad.h"

namespace purnakka {
namespace {

using testing::Await;

// The left stick of a pad, -1..1 on each axis.
void Stick(testing::VirtualPad& pad, double x, double y) {
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, static_cast<int>(std::lround(x * 32767)));
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, static_cast<int>(std::lround(y * 32767)));
}

// The pad's presses of one poll of the backend, by name ("+" marks a repeat).
std::vector<std::string> PadPresses(Backend& backend) {
  std::vector<InputEvent> events;
  backend.TakeEvents(events);
  std::vector<std::string> names;
  for (const InputEvent& e : events) {
    if (e.kind == InputEvent::Kind::kPress && e.fromPad)
      names.push_back(e.text + (e.repeat ? "+" : ""));
  }
  return names;
}

// The window, whose polls may each do something to the pads first.
class PolledWindow final : public Backend {
 public:
  PolledWindow() {
    std::string error;
    window_ = OpenSdlBackend(WindowSettings{}, error);
    if (!window_) ADD_FAILURE() << error;
  }
  bool open() const { return window_ != nullptr; }

  // Done to the pads before poll `poll` (counted from 1).
  void At(int poll, std::function<void()> action) { actions_.emplace(poll, std::move(action)); }
  // The pad's presses of one poll, after the action due then.
  std::vector<std::string> Poll() { return PadPresses(*this); }

  void Show(const Page& page) override { window_->Show(page); }
  double Now() override { return window_->Now(); }
  void SleepUntil(double time) override { window_->SleepUntil(time); }
  bool HasLiveKeyboard() const override { return true; }
  double StartTimeOfDay() override { return window_->StartTimeOfDay(); }
  void TakeEvents(std::vector<InputEvent>& events) override {
    const auto [first, last] = actions_.equal_range(++polls_);
    for (auto it = first; it != last; ++it)
      it->second();
    window_->TakeEvents(events);
  }

 private:
  std::unique_ptr<Backend> window_;
  std::multimap<int, std::function<void()>> actions_;
  int polls_ = 0;
};

// The window's pad input on a clock of the test's own: a frame loop timed on the real clock
// of a loaded machine would see repeats missed or bunched that a player never would.
class PadsOnTestTime final : public Backend {
 public:
  PadsOnTestTime() : up_(SDL_Init(SDL_INIT_GAMECONTROLLER) == 0), events_(PadBindings{}) {
    if (!up_) ADD_FAILURE() << SDL_GetError();
  }
  ~PadsOnTestTime() override {
    events_.Close();
    if (up_) SDL_Quit();
  }
  bool open() const { return up_; }
  std::vector<std::string> Poll() { return PadPresses(*this); }

  void Show(const Page&) override {}
  double Now() override { return now_; }
  void SleepUntil(double time) override { now_ = std::max(now_, time); }
  bool HasLiveKeyboard() const override { return true; }
  double StartTimeOfDay() override { return 12 * 3600; }
  void TakeEvents(std::vector<InputEvent>& events) override { events_.Take(now_, events); }

 private:
  bool up_;
  SdlEvents events_;
  double now_ = 0;
};

using Presses = std::vector<std::string>;

// Plugs a pad in and polls until the window has opened it.
template <typename Window>
std::unique_ptr<testing::VirtualPad> Plug(Window& window) {
  auto pad = std::make_unique<testing::VirtualPad>();
  EXPECT_TRUE(pad->plugged());
  for (int i = 0; i < 5; ++i)
    window.Poll();
  return pad;
}

// Each poll's presses, for stick positions one poll apart.
std::vector<Presses> StickPolls(const std::vector<std::pair<double, double>>& positions) {
  PolledWindow window;
  if (!window.open()) return {};
  auto pad = Plug(window);
  std::vector<Presses> polls;
  for (const auto& [x, y] : positions) {
    Stick(*pad, x, y);
    polls.push_back(window.Poll());
  }
  return polls;
}

TEST(GamepadWindowTest, AStickHeldNearTheDiagonalKeepsItsAim) {
  const std::vector<Presses> polls = StickPolls(
      {{-0.6, -0.55}, {-0.55, -0.62}, {-0.62, -0.6}, {-0.52, -0.66}, {-0.66, -0.5}, {-0.5, -0.7}});
  const std::vector<Presses> expected = {{"left"}, {}, {}, {}, {}, {}};
  EXPECT_EQ(polls, expected);
}

TEST(GamepadWindowTest, LettingGoOfADiagonalPressesNothing) {
  // Let go at once (both axes in one poll), and sprung back over a few polls.
  const std::vector<Presses> polls = StickPolls(
      {{-0.7, -0.7}, {0, 0}, {0.7, -0.72}, {0.3, -0.45}, {0.05, -0.2}, {0, 0}, {0, 0.8}});
  const std::vector<Presses> expected = {{"left"}, {}, {"up"}, {}, {}, {}, {"down"}};
  EXPECT_EQ(polls, expected);
}

// Two pads are one input: both holding fire give one press and one stream of repeats, and the
// platform never lets repeats queue in the key buffer: the game that reads one key a frame
// finds the fire key in every frame and, when both let go, none left over.
TEST(GamepadWindowTest, TwoPadsHoldingFireNeverFillTheKeyBuffer) {
  PadsOnTestTime window;
  if (!window.open()) return;
  auto first = Plug(window);
  auto second = Plug(window);
  first->Button(SDL_CONTROLLER_BUTTON_A, true);
  second->Button(SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_EQ(window.Poll(), Presses{"space"});

  Platform platform(window);
  // Three seconds of frames, each three retraces long as the game's are, reading one key.
  int framesWithFire = 0, frames = 0;
  const double start = window.Now();
  while (window.Now() - start < 3) {
    for (int retrace = 0; retrace < 3; ++retrace) {
      // The machine's clock is its own: the host sleeps to each retrace, as the window's does.
      window.SleepUntil(window.Now() + 1 / Platform::kRetraceHz);
      Await(platform, platform.WaitForRetrace());
    }
    const std::string key = platform.ReadKey();
    ++frames;
    if (window.Now() - start > GamepadKeys::kRepeatDelay) framesWithFire += key == " " ? 1 : 0;
  }
  first->Button(SDL_CONTROLLER_BUTTON_A, false);
  second->Button(SDL_CONTROLLER_BUTTON_A, false);
  Await(platform, platform.WaitForRetrace());
  int leftOver = 0;
  while (!platform.ReadKey().empty())
    ++leftOver;
  EXPECT_LE(leftOver, 1) << "keys queued behind the game";
  // Past the repeat delay nearly every frame has its key (a frame may fall between repeats).
  EXPECT_GT(framesWithFire, frames * 3 / 4) << framesWithFire << " of " << frames;
}

// At the password prompt (which Start opens on the title screen) the pad types nothing, and its
// Start (the pad's Enter) ends the line, so a player with only a pad goes on.
TEST(GamepadWindowTest, ThePadLeavesThePromptWithStart) {
  PolledWindow window;
  if (!window.open()) return;
  auto pad = Plug(window);
  Platform platform(window);
  const int typing = 8;  // polls into the prompt
  window.At(typing, [&] { pad->Button(SDL_CONTROLLER_BUTTON_A, true); });
  window.At(typing + 1, [&] { pad->Button(SDL_CONTROLLER_BUTTON_A, false); });
  window.At(typing + 2, [&] { pad->Button(SDL_CONTROLLER_BUTTON_START, true); });
  window.At(typing + 3, [&] { pad->Button(SDL_CONTROLLER_BUTTON_START, false); });
  // Were the pad's Start not heard, the keyboard would end the line later, with an x.
  window.At(typing + 30, [] {
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    typed.text.text[0] = 'x';
    SDL_PushEvent(&typed);
    SDL_Event enter{};
    enter.type = SDL_KEYDOWN;
    enter.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&enter);
  });
  EXPECT_EQ(Await(platform, platform.LineInput()), "");
}

}  // namespace
}  // namespace purnakka
