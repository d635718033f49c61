#pragma once

#include <libretro.h>

#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "host_input/bindings.h"
#include "host_input/gamepad_keys.h"
#include "platform/backend.h"

namespace purnakka {

// What the backend asks of the libretro frontend.
struct LibretroFrontend {
  retro_environment_t environment = nullptr;
  retro_input_state_t inputState = nullptr;
};

// The game in a libretro frontend (RetroArch and the like): the page on view kept for the
// frontend's video, the RetroPad of the first port read as the game controller is, the
// frontend's keyboard for every key and for typed text, messages on the frontend's screen. The
// frontend owns the loop and the clock: its host (libretro/libretro_core.cpp) sets the time of each
// call.
class LibretroBackend final : public Backend {
 public:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 200;

  LibretroBackend(const LibretroFrontend& frontend, double startTimeOfDay, PadBindings pad = {});

  void Show(const Page& page) override;
  double Now() override { return now_; }
  void SleepUntil(double) override {}
  void TakeEvents(std::vector<InputEvent>& events) override;
  bool HasLiveKeyboard() const override { return true; }
  double StartTimeOfDay() override { return startTimeOfDay_; }
  void Notify(std::string_view message) override;
  // On the frontend's screen; no dialog waits for the player, so a fatal error waits for a key.
  bool ShowMessage(Message kind, std::string_view message) override;

  // --- the host's side
  // The frontend's time now, in seconds from the run's start (the pads' repeats go by it).
  void SetTime(double now) { now_ = now; }
  // A key of the frontend's keyboard, as its keyboard callback gives it.
  void Key(bool down, unsigned keycode, std::uint32_t character, std::uint16_t modifiers);
  // While a saved state is played back, nothing of the frontend's is read and nothing is said.
  void SetReplaying(bool replaying) { replaying_ = replaying; }
  // The picture on view in the frontend's XRGB8888, kWidth x kHeight; nullptr when it has not
  // changed since the last call (the frontend shows the last one again).
  const std::uint32_t* TakePicture();

 private:
  void TakePadPresses(std::vector<InputEvent>& events);
  void Say(std::string_view message, unsigned frames);

  LibretroFrontend frontend_;
  double startTimeOfDay_;
  double now_ = 0;
  bool replaying_ = false;
  bool changed_ = true;
  Page page_{};
  std::array<std::uint32_t, kWidth * kHeight> picture_{};
  std::mutex keysLock_;  // the keyboard callback may come from another thread
  std::vector<InputEvent> keys_;
  bool dropNextText_ = false;               // the text that follows a key already named
  std::array<std::int16_t, 16 + 6> pad_{};  // the RetroPad's buttons and axes at the last poll
  GamepadKeys gamepad_;
};

// The RetroPad's controls named by the game's actions they give, for the frontend's remap menu
// (RETRO_ENVIRONMENT_SET_INPUT_DESCRIPTORS); ended by an empty descriptor, as it asks.
class LibretroPadDescriptors {
 public:
  explicit LibretroPadDescriptors(const PadBindings& pad = {});
  const retro_input_descriptor* data() const { return descriptors_.data(); }

 private:
  std::vector<std::string> texts_;
  std::vector<retro_input_descriptor> descriptors_;
};

}  // namespace purnakka
