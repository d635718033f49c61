#pragma once

#include <libretro.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "machine/pc_display.h"

namespace purnakka::testing {

// A libretro frontend of the tests' own: it loads a core from its file (each path is a core of
// its own, with its own state, so two copies of the file are two instances), gives it a save and
// a system folder, runs it a call at a time and reads its pictures back as pages of colour
// indices.
class TestFrontend {
 public:
  TestFrontend(const std::filesystem::path& core, const std::filesystem::path& saveFolder,
               const std::filesystem::path& systemFolder);
  ~TestFrontend();
  TestFrontend(const TestFrontend&) = delete;
  TestFrontend& operator=(const TestFrontend&) = delete;

  // retro_init and retro_load_game, with the input script's text as content or none.
  bool Start(const std::optional<std::string>& content = std::nullopt);
  // retro_unload_game and retro_deinit: a fresh instance of the core after the next Start.
  void Stop();
  // One retro_run.
  void Run();
  // A key of the keyboard, pressed and let go, through the core's keyboard callback.
  void Press(unsigned keycode, std::uint32_t character);
  // The RetroPad's buttons held down (RETRO_DEVICE_ID_JOYPAD_*), as the next polls find them.
  std::set<unsigned> held;
  std::optional<std::string> Save();
  bool Load(const std::string& state);

  // The picture on view after the last call, and whether that call handed a new one.
  const Page& shown() const { return shown_; }
  std::uint64_t shownHash() const;
  bool gavePicture() const { return gavePicture_; }
  bool shutDown() const { return shutDown_; }
  const std::vector<std::string>& messages() const { return messages_; }
  std::string language = "Finnish";

  // The frontend's side of the core's calls.
  bool Environment(unsigned command, void* data);
  std::int16_t State(unsigned port, unsigned device, unsigned id) const;
  void Video(const void* data, unsigned width, unsigned height, std::size_t pitch);

 private:
  template <typename Function>
  Function Symbol(const char* name);
  void Enter();

  void* library_ = nullptr;
  std::string saveFolder_, systemFolder_;
  bool started_ = false;
  Page shown_{};
  bool gavePicture_ = false;
  bool shutDown_ = false;
  std::vector<std::string> messages_;
  retro_keyboard_event_t keyboard_ = nullptr;
  std::string content_;

  void (*init_)() = nullptr;
  void (*deinit_)() = nullptr;
  void (*setEnvironment_)(retro_environment_t) = nullptr;
  void (*setVideo_)(retro_video_refresh_t) = nullptr;
  void (*setAudioBatch_)(retro_audio_sample_batch_t) = nullptr;
  void (*setInputPoll_)(retro_input_poll_t) = nullptr;
  void (*setInputState_)(retro_input_state_t) = nullptr;
  bool (*loadGame_)(const retro_game_info*) = nullptr;
  void (*unloadGame_)() = nullptr;
  void (*run_)() = nullptr;
  std::size_t (*serializeSize_)() = nullptr;
  bool (*serialize_)(void*, std::size_t) = nullptr;
  bool (*unserialize_)(const void*, std::size_t) = nullptr;
};

}  // namespace purnakka::testing
