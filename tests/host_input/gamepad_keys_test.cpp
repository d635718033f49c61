#include "host_input/gamepad_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host_input/key_table.h"
#include "platform/platform.h"
#include "support/run_task.h"

namespace purnakka {
namespace {

using testing::Await;

// The presses, by name, with the mark of the pad on each; a repeat has a "+" after its name.
std::vector<std::string> Names(const std::vector<InputEvent>& presses) {
  std::vector<std::string> names;
  for (const InputEvent& e : presses) {
    EXPECT_EQ(e.kind, InputEvent::Kind::kPress);
    EXPECT_TRUE(e.fromPad);
    EXPECT_TRUE(DosKeyForPress(e.text)) << "no key for " << e.text;
    names.push_back(e.text + (e.repeat ? "+" : ""));
  }
  return names;
}

using Presses = std::vector<std::string>;

struct ButtonCase {
  PadControl button;
  Presses presses;
};

class GamepadButtonTest : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(GamepadButtonTest, PressGivesTheKeysAndReleaseNothing) {
  GamepadKeys pad;
  std::vector<InputEvent> out;
  pad.Button(0, GetParam().button, true, 1.0, out);
  EXPECT_EQ(Names(out), GetParam().presses);
  out.clear();
  pad.Button(0, GetParam().button, false, 1.1, out);
  EXPECT_TRUE(out.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Mapping, GamepadButtonTest,
    ::testing::Values(
        ButtonCase{PadControl::kA, {"space"}}, ButtonCase{PadControl::kX, {"1"}},
        ButtonCase{PadControl::kY, {"2"}}, ButtonCase{PadControl::kLeftShoulder, {"3"}},
        ButtonCase{PadControl::kRightShoulder, {"4"}}, ButtonCase{PadControl::kBack, {"escape"}},
        // P for play, Enter for the title screen, in that order.
        ButtonCase{PadControl::kStart, {"p", "enter"}}, ButtonCase{PadControl::kDpadLeft, {"left"}},
        ButtonCase{PadControl::kDpadRight, {"right"}}, ButtonCase{PadControl::kDpadUp, {"up"}},
        ButtonCase{PadControl::kDpadDown, {"down"}},
        // Bound to nothing by default.
        ButtonCase{PadControl::kB, {}}, ButtonCase{PadControl::kLeftStickButton, {}}));

// A stick position, and the press that moving there gives ("" for none).
struct StickStep {
  double x, y;
  const char* pressed;
};

void MoveStick(const std::vector<StickStep>& steps) {
  GamepadKeys pad;
  double now = 0;
  for (const StickStep& step : steps) {
    std::vector<InputEvent> out;
    pad.Axis(0, PadAxis::kLeftX, step.x);
    pad.Axis(0, PadAxis::kLeftY, step.y);
    pad.Settle(now, out);
    EXPECT_EQ(Names(out), *step.pressed ? Presses{step.pressed} : Presses{})
        << step.x << "," << step.y;
    now += 0.01;  // never long enough to repeat
  }
}

TEST(GamepadStickTest, AimsPastTheDeadZoneAndHoldsItsDirectionNearTheDiagonal) {
  MoveStick({
      {0.2, 0.0, ""},        // inside the dead zone
      {-0.5, 0.1, "left"},   // pushed
      {-0.9, 0.3, ""},       // still left
      {-0.3, 0.0, ""},       // between the two thresholds: still held
      {-0.4, 0.0, ""},       // out again: the same push, no new press
      {-0.26, 0.0, ""},      // just outside the rest: still held ...
      {-0.4, 0.0, ""},       // ... so pushed out again, it presses nothing
      {-0.1, 0.0, ""},       // back at rest
      {-0.3, 0.0, ""},       // not yet past the push threshold again
      {0.1, -0.8, "up"},     // from rest the stronger axis decides
      {0.7, -0.6, ""},       // past the diagonal, but not far enough to turn
      {0.62, -0.72, ""},     // wobbling about the diagonal: no chatter
      {0.72, -0.62, ""},     //
      {0.9, -0.3, "right"},  // well past it: turned without passing rest
      {0.5, 0.9, "down"},
      {-0.9, 0.0, "left"},  // past the diagonal and beyond
      {0.9, 0.0, "right"},  // flicked through the middle within one poll
  });
}

TEST(GamepadStickTest, LettingGoGivesNoPress) {
  MoveStick({
      {-0.7, -0.7, "left"},  // a diagonal: the first axis at equal strength
      {0.0, 0.0, ""},        // both axes back in one poll: no stray up
      {0.7, 0.7, "right"},
      {0.3, 0.5, ""},      // falling back towards the middle, nearer up than right
      {0.05, 0.3, ""},     //
      {0.0, 0.0, ""},      // at rest
      {0.0, 0.6, "down"},  // and from rest it aims again
  });
}

TEST(GamepadStickTest, TheTriggersFireOncePulledPastHalfway) {
  GamepadKeys pad;
  std::vector<InputEvent> out;
  for (double value : {0.3, 0.6, 0.9, 0.45, 0.7, 0.1, 0.8}) {
    pad.Axis(0, PadAxis::kRightTrigger, value);
    pad.Axis(0, PadAxis::kLeftTrigger, value);  // bound to nothing by default
    pad.Settle(0, out);
  }
  EXPECT_EQ(Names(out), (Presses{"space", "space"}));
}

// Held aim and fire repeat like a held key: after the delay, then at the interval; the latest
// held control is the one that repeats, and letting it go stops the repeat.
TEST(GamepadRepeatTest, TheLatestHeldControlRepeatsUntilLetGo) {
  constexpr double kDelay = GamepadKeys::kRepeatDelay;
  constexpr double kStep = GamepadKeys::kRepeatInterval;
  GamepadKeys pad;
  std::vector<InputEvent> out;
  pad.Axis(0, PadAxis::kLeftX, -1);
  pad.Settle(0, out);
  pad.Settle(kDelay * 0.9, out);  // not yet
  pad.Settle(kDelay, out);
  pad.Settle(kDelay + kStep * 0.5, out);  // between repeats
  pad.Settle(kDelay + kStep, out);
  EXPECT_EQ(Names(out), (Presses{"left", "left+", "left+"}));

  out.clear();
  const double t = 1;
  pad.Button(0, PadControl::kA, true, t, out);  // firing takes the repeat over
  pad.Settle(t + kDelay, out);
  pad.Button(0, PadControl::kA, false, t + kDelay + kStep * 0.5, out);
  pad.Settle(t + kDelay * 3, out);  // nothing repeats now, though the stick is still held
  EXPECT_EQ(Names(out), (Presses{"space", "space+"}));

  // A caller that comes late gets one repeat, not a burst.
  out.clear();
  pad.Button(0, PadControl::kDpadUp, true, 5, out);
  pad.Settle(50, out);
  pad.Settle(50 + kStep * 0.5, out);
  EXPECT_EQ(Names(out), (Presses{"up", "up+"}));
}

TEST(GamepadRepeatTest, MenuButtonsNeverRepeat) {
  for (PadControl button : {PadControl::kStart, PadControl::kBack, PadControl::kX}) {
    GamepadKeys pad;
    std::vector<InputEvent> out;
    pad.Button(0, button, true, 0, out);
    const std::size_t pressed = out.size();
    pad.Settle(10, out);
    EXPECT_EQ(out.size(), pressed);
  }
}

// Two pads are one input: a control held on both is pressed once and repeats once, until the
// last pad lets it go; a pad pulled out lets go of what it held.
TEST(GamepadMergeTest, TwoPadsHoldingOneControlAreOneHeldControl) {
  constexpr double kDelay = GamepadKeys::kRepeatDelay;
  GamepadKeys pads;
  std::vector<InputEvent> out;
  pads.Button(1, PadControl::kA, true, 0, out);
  pads.Button(2, PadControl::kA, true, 0.1, out);
  pads.Button(1, PadControl::kStart, true, 0.1, out);
  pads.Button(2, PadControl::kStart, true, 0.1, out);
  EXPECT_EQ(Names(out), (Presses{"space", "p", "enter"}));

  out.clear();
  pads.Settle(kDelay, out);  // one repeat for the two held buttons
  pads.Button(1, PadControl::kA, false, kDelay + 0.01, out);
  pads.Settle(kDelay + 0.05, out);  // the other pad still holds it
  pads.Unplug(2);                   // and now nobody does
  pads.Settle(kDelay + 0.5, out);
  EXPECT_EQ(Names(out), (Presses{"space+", "space+"}));

  // Pulled out holding the stick, plugged in again: the stick starts afresh.
  out.clear();
  pads.Axis(3, PadAxis::kLeftX, 1);
  pads.Settle(2, out);
  pads.Unplug(3);
  pads.Settle(3, out);
  pads.Axis(3, PadAxis::kLeftX, 1);
  pads.Settle(4, out);
  EXPECT_EQ(Names(out), (Presses{"right", "right"}));
}

TEST(GamepadBindingTest, AControlGivesTheKeyOfItsAction) {
  PadBindings bindings;
  bindings.Bind(GameAction::kFire, {PadControl::kB, PadControl::kLeftTrigger});
  bindings.Bind(GameAction::kAimUp, {PadControl::kRightStickUp});
  bindings.Bind(GameAction::kPassword, {PadControl::kY});
  bindings.Bind(GameAction::kUzi, {});
  GamepadKeys pad(bindings);
  std::vector<InputEvent> out;
  for (PadControl button : {PadControl::kA, PadControl::kB, PadControl::kY}) {
    pad.Button(0, button, true, 0, out);
    pad.Button(0, button, false, 0, out);
  }
  pad.Axis(0, PadAxis::kRightY, -1);
  pad.Axis(0, PadAxis::kLeftY, -1);  // the left stick aims up no more
  pad.Axis(0, PadAxis::kLeftTrigger, 1);
  pad.Settle(0, out);
  EXPECT_EQ(Names(out), (Presses{"space", "enter", "up", "space"}));
  out.clear();
  pad.Settle(GamepadKeys::kRepeatDelay, out);  // the trigger is the latest held
  EXPECT_EQ(Names(out), (Presses{"space+"}));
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
    for (const char* key : {"h", "a"})
      events.push_back({InputEvent::Kind::kPress, key, 0});
    GamepadKeys pad;
    pad.Button(0, PadControl::kA, true, now_, events);
    pad.Button(0, PadControl::kX, true, now_, events);
    pad.Button(0, PadControl::kStart, true, now_, events);  // P and Enter
    events.push_back({InputEvent::Kind::kPress, "x", 0});
  }
  bool HasLiveKeyboard() const override { return false; }
  double StartTimeOfDay() override { return 0; }

 private:
  double now_ = 0;
  bool sent_ = false;
};

// The pad types nothing into a prompt, but its Enter (the pause's) ends the line: a player with
// only a pad is never stuck there.
TEST(GamepadPromptTest, ThePadTypesNothingButEndsTheLine) {
  PadAndKeyboardBackend backend;
  Platform platform(backend);
  EXPECT_EQ(Await(platform, platform.LineInput()), "ha");
}

}  // namespace
}  // namespace purnakka
