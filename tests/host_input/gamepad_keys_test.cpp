#include "host_input/gamepad_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host_input/key_table.h"
#include "platform/platform.h"

namespace purnakka {
namespace {

// The presses, by name, with the mark of the pad on each.
std::vector<std::string> Names(const std::vector<InputEvent>& presses) {
  std::vector<std::string> names;
  for (const InputEvent& e : presses) {
    EXPECT_EQ(e.kind, InputEvent::Kind::kPress);
    EXPECT_TRUE(e.fromPad);
    EXPECT_TRUE(DosKeyForPress(e.text)) << "no key for " << e.text;
    names.push_back(e.text);
  }
  return names;
}

struct ButtonCase {
  PadButton button;
  std::vector<std::string> presses;
};

class GamepadButtonTest : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(GamepadButtonTest, PressGivesTheKeysAndReleaseNothing) {
  GamepadKeys pad;
  std::vector<InputEvent> out;
  pad.Button(GetParam().button, true, 1.0, out);
  EXPECT_EQ(Names(out), GetParam().presses);
  out.clear();
  pad.Button(GetParam().button, false, 1.1, out);
  EXPECT_TRUE(out.empty());
}

INSTANTIATE_TEST_SUITE_P(Mapping, GamepadButtonTest,
                         ::testing::Values(ButtonCase{PadButton::kA, {"space"}},
                                           ButtonCase{PadButton::kX, {"1"}},
                                           ButtonCase{PadButton::kY, {"2"}},
                                           ButtonCase{PadButton::kLeftShoulder, {"3"}},
                                           ButtonCase{PadButton::kRightShoulder, {"4"}},
                                           ButtonCase{PadButton::kBack, {"escape"}},
                                           // P for play, Enter for the title screen, in that order.
                                           ButtonCase{PadButton::kStart, {"p", "enter"}},
                                           ButtonCase{PadButton::kDpadLeft, {"left"}},
                                           ButtonCase{PadButton::kDpadRight, {"right"}},
                                           ButtonCase{PadButton::kDpadUp, {"up"}},
                                           ButtonCase{PadButton::kDpadDown, {"down"}}));

// A stick position and the arrow it holds afterwards ("" at rest), moved there in order.
struct StickStep {
  double x, y;
  const char* pressed;  // the press this move gives; "" for none
};

TEST(GamepadStickTest, AimsAlongItsStrongerAxisPastTheDeadZoneWithoutChatter) {
  const StickStep steps[] = {
      {0.2, 0.0, ""},        // inside the dead zone
      {-0.5, 0.1, "left"},   // pushed
      {-0.9, 0.3, ""},       // still left
      {-0.3, 0.0, ""},       // between the two thresholds: still held
      {-0.1, 0.0, ""},       // back at rest
      {-0.3, 0.0, ""},       // not yet past the push threshold again
      {0.1, -0.8, "up"},     // the stronger axis decides
      {0.7, -0.6, "right"},  // turned without passing rest
      {0.6, 0.9, "down"},
  };
  GamepadKeys pad;
  double now = 0;
  for (const StickStep& step : steps) {
    std::vector<InputEvent> out;
    pad.Axis(PadAxis::kLeftX, step.x, now, out);
    pad.Axis(PadAxis::kLeftY, step.y, now, out);
    const std::vector<std::string> expected =
        *step.pressed ? std::vector<std::string>{step.pressed} : std::vector<std::string>{};
    EXPECT_EQ(Names(out), expected) << step.x << "," << step.y;
    now += 0.01;
  }
}

TEST(GamepadStickTest, TheTriggerFiresOnceWhenPulledPastHalfway) {
  GamepadKeys pad;
  std::vector<InputEvent> out;
  for (double value : {0.3, 0.6, 0.9, 0.45, 0.7, 0.1, 0.8})
    pad.Axis(PadAxis::kRightTrigger, value, 0, out);
  EXPECT_EQ(Names(out), (std::vector<std::string>{"space", "space"}));
}

// Held aim and fire repeat like a held key: after the delay, then at the interval; the latest
// held control is the one that repeats, and letting it go stops the repeat.
TEST(GamepadRepeatTest, TheLatestHeldControlRepeatsUntilLetGo) {
  constexpr double kDelay = GamepadKeys::kRepeatDelay;
  constexpr double kStep = GamepadKeys::kRepeatInterval;
  GamepadKeys pad;
  std::vector<InputEvent> out;
  pad.Axis(PadAxis::kLeftX, -1, 0, out);
  pad.Repeat(kDelay * 0.9, out);  // not yet
  pad.Repeat(kDelay, out);
  pad.Repeat(kDelay + kStep * 0.5, out);  // between repeats
  pad.Repeat(kDelay + kStep, out);
  EXPECT_EQ(Names(out), (std::vector<std::string>{"left", "left", "left"}));

  out.clear();
  const double t = 1;
  pad.Button(PadButton::kA, true, t, out);  // firing takes the repeat over
  pad.Repeat(t + kDelay, out);
  pad.Button(PadButton::kA, false, t + kDelay + kStep * 0.5, out);
  pad.Repeat(t + kDelay * 3, out);  // nothing repeats now, though the stick is still held
  EXPECT_EQ(Names(out), (std::vector<std::string>{"space", "space"}));

  // A caller that comes late gets one repeat, not a burst.
  out.clear();
  pad.Button(PadButton::kDpadUp, true, 5, out);
  pad.Repeat(50, out);
  pad.Repeat(50 + kStep * 0.5, out);
  EXPECT_EQ(Names(out), (std::vector<std::string>{"up", "up"}));
}

TEST(GamepadRepeatTest, MenuButtonsNeverRepeat) {
  for (PadButton button : {PadButton::kStart, PadButton::kBack, PadButton::kX}) {
    GamepadKeys pad;
    std::vector<InputEvent> out;
    pad.Button(button, true, 0, out);
    const std::size_t pressed = out.size();
    pad.Repeat(10, out);
    EXPECT_EQ(out.size(), pressed);
  }
}

// A machine whose pad and keyboard both press keys while a prompt waits for its line.
class PadAndKeyboardBackend final : public Backend {
 public:
  void Show(const Page&) override {}
  double Now() override { return now_; }
  void SleepUntil(double time) override { now_ = std::max(now_, time); }
  void TakeEvents(std::vector<InputEvent>& events) override {
    if (sent_) return;
    sent_ = true;
    GamepadKeys pad;
    pad.Button(PadButton::kA, true, now_, events);
    pad.Button(PadButton::kStart, true, now_, events);  // P and Enter
    for (const char* key : {"h", "a", "enter"})
      events.push_back({InputEvent::Kind::kPress, key, 0});
  }
  bool HasLiveKeyboard() const override { return false; }
  double StartTimeOfDay() override { return 0; }

 private:
  double now_ = 0;
  bool sent_ = false;
};

TEST(GamepadPromptTest, PromptsAreTypedOnTheKeyboardOnly) {
  PadAndKeyboardBackend backend;
  Platform platform(backend);
  EXPECT_EQ(platform.LineInput(), "ha");
}

}  // namespace
}  // namespace purnakka
