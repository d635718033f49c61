/*
 * Tests drive a libretro core through this code: it opens the core's shared library, looks up its
 * entry points by name and calls them. The core answers through plain functions that carry no
 * context, so each public call into the core first makes its object the current one, and the
 * callbacks forward to that object. Start hands over the callbacks and loads the content, Run
 * steps the core, and Stop must come before the library is closed. Pictures arrive as 32-bit
 * colours and are kept as palette indices.
 */
#include "libretro/test_frontend.h"

#include <dlfcn.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <stdexcept>

#include "machine/palette.h"
#include "outputs/run_record.h"

namespace purnakka::testing {
namespace {

// The frontend whose core is being called: the core calls back only from within a call.
TestFrontend* current = nullptr;

bool EnvironmentCall(unsigned command, void* data) {
  return current->Environment(command, data);
}
void VideoCall(const void* data, unsigned width, unsigned height, std::size_t pitch) {
  current->Video(data, width, height, pitch);
}
// Drops the sound but reports all frames as taken, so the core has nothing left to send again.
std::size_t AudioCall(const std::int16_t*, std::size_t frames) {
  return frames;
}
void PollCall() {}
std::int16_t StateCall(unsigned port, unsigned device, unsigned, unsigned id) {
  return current->State(port, device, id);
}
void LogCall(retro_log_level, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::vfprintf(stderr, format, arguments);
  va_end(arguments);
}

}  // namespace

// The cast is unchecked, as dlsym knows no types: the caller passes the type of the member that
// will hold the pointer.
template <typename Function>
Function TestFrontend::Symbol(const char* name) {
  void* symbol = dlsym(library_, name);
  if (!symbol) throw std::runtime_error(std::string("the core lacks ") + name);
  return reinterpret_cast<Function>(symbol);
}

TestFrontend::TestFrontend(const std::filesystem::path& core,
                           const std::filesystem::path& saveFolder,
                           const std::filesystem::path& systemFolder)
    : saveFolder_(saveFolder.string()), systemFolder_(systemFolder.string()) {
  // RTLD_NOW makes an unresolved symbol fail here rather than in the middle of a run, and
  // RTLD_LOCAL keeps one core's symbols from serving libraries loaded later.
  library_ = dlopen(core.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library_) throw std::runtime_error(dlerror());
  init_ = Symbol<decltype(init_)>("retro_init");
  deinit_ = Symbol<decltype(deinit_)>("retro_deinit");
  setEnvironment_ = Symbol<decltype(setEnvironment_)>("retro_set_environment");
  setVideo_ = Symbol<decltype(setVideo_)>("retro_set_video_refresh");
  setAudioBatch_ = Symbol<decltype(setAudioBatch_)>("retro_set_audio_sample_batch");
  setInputPoll_ = Symbol<decltype(setInputPoll_)>("retro_set_input_poll");
  setInputState_ = Symbol<decltype(setInputState_)>("retro_set_input_state");
  loadGame_ = Symbol<decltype(loadGame_)>("retro_load_game");
  unloadGame_ = Symbol<decltype(unloadGame_)>("retro_unload_game");
  run_ = Symbol<decltype(run_)>("retro_run");
  serializeSize_ = Symbol<decltype(serializeSize_)>("retro_serialize_size");
  serialize_ = Symbol<decltype(serialize_)>("retro_serialize");
  unserialize_ = Symbol<decltype(unserialize_)>("retro_unserialize");
}

TestFrontend::~TestFrontend() {
  // Stop calls into the library, so it has to run while that is still mapped.
  Stop();
  dlclose(library_);
}

void TestFrontend::Enter() {
  current = this;
}

bool TestFrontend::Start(const std::optional<std::string>& content) {
  Enter();
  // The environment callback goes in before retro_init, as libretro demands, and the core may
  // already call it from within this line.
  setEnvironment_(&EnvironmentCall);
  setVideo_(&VideoCall);
  setAudioBatch_(&AudioCall);
  setInputPoll_(&PollCall);
  setInputState_(&StateCall);
  init_();
  started_ = true;
  shutDown_ = false;
  if (!content) return loadGame_(nullptr);
  // The member keeps the text alive after Start returns, while the game struct lasts only for the
  // load call.
  content_ = *content;
  const retro_game_info game{"game.txt", content_.data(), content_.size(), nullptr};
  return loadGame_(&game);
}

void TestFrontend::Stop() {
  if (!started_) return;
  Enter();
  unloadGame_();
  deinit_();
  started_ = false;
  // The callback belonged to the instance just ended; Press throws until a core registers another.
  keyboard_ = nullptr;
}

void TestFrontend::Run() {
  Enter();
  // Cleared first, so that it stays false when the core hands a null picture or none, and shown_
  // keeps the old one.
  gavePicture_ = false;
  run_();
}

void TestFrontend::Press(unsigned keycode, std::uint32_t character) {
  Enter();
  if (!keyboard_) throw std::runtime_error("the core takes no keyboard");
  keyboard_(true, keycode, character, 0);
  keyboard_(false, keycode, 0, 0);
}

std::optional<std::string> TestFrontend::Save() {
  Enter();
  // The size is asked for at each save, since the core is told that it may vary.
  std::string state(serializeSize_(), '\0');
  if (!serialize_(state.data(), state.size())) return std::nullopt;
  return state;
}

bool TestFrontend::Load(const std::string& state) {
  Enter();
  return unserialize_(state.data(), state.size());
}

std::uint64_t TestFrontend::shownHash() const {
  return HashPage(shown_);
}

std::int16_t TestFrontend::State(unsigned port, unsigned device, unsigned id) const {
  return port == 0 && device == RETRO_DEVICE_JOYPAD && held.count(id);
}

bool TestFrontend::Environment(unsigned command, void* data) {
  switch (command) {
    case RETRO_ENVIRONMENT_GET_SAVE_DIRECTORY:
      *static_cast<const char**>(data) = saveFolder_.c_str();
      return true;
    case RETRO_ENVIRONMENT_GET_SYSTEM_DIRECTORY:
      *static_cast<const char**>(data) = systemFolder_.c_str();
      return true;
    case RETRO_ENVIRONMENT_SET_PIXEL_FORMAT:
      // Only this format is accepted, because Video reads each pixel as a 32-bit word.
      return *static_cast<const retro_pixel_format*>(data) == RETRO_PIXEL_FORMAT_XRGB8888;
    case RETRO_ENVIRONMENT_GET_VARIABLE: {
      auto* variable = static_cast<retro_variable*>(data);
      if (std::string(variable->key) != "purnakka_language") return false;
      // The core gets a pointer into the language string, so changing that string can invalidate
      // it.
      variable->value = language.c_str();
      return true;
    }
    case RETRO_ENVIRONMENT_GET_VARIABLE_UPDATE:
      *static_cast<bool*>(data) = false;
      return true;
    case RETRO_ENVIRONMENT_SET_SERIALIZATION_QUIRKS:
      *static_cast<std::uint64_t*>(data) |= RETRO_SERIALIZATION_QUIRK_FRONT_VARIABLE_SIZE;
      return true;
    case RETRO_ENVIRONMENT_SET_KEYBOARD_CALLBACK:
      keyboard_ = static_cast<const retro_keyboard_callback*>(data)->callback;
      return true;
    case RETRO_ENVIRONMENT_SET_MESSAGE:
      // Stored as a string of its own, so the text outlives the core's call.
      messages_.push_back(static_cast<const retro_message*>(data)->msg);
      return true;
    case RETRO_ENVIRONMENT_GET_LOG_INTERFACE:
      static_cast<retro_log_callback*>(data)->log = &LogCall;
      return true;
    case RETRO_ENVIRONMENT_SHUTDOWN:
      shutDown_ = true;
      return true;
    case RETRO_ENVIRONMENT_SET_SUPPORT_NO_GAME:
    case RETRO_ENVIRONMENT_SET_VARIABLES:
    case RETRO_ENVIRONMENT_SET_INPUT_DESCRIPTORS:
    case RETRO_ENVIRONMENT_SET_GEOMETRY:
      return true;
    default:
      return false;
  }
}

// The picture back in colour indices: each of its colours must be one of the palette's.
void TestFrontend::Video(const void* data, unsigned width, unsigned height, std::size_t pitch) {
  if (!data) return;  // the last picture again
  if (width != kScreenWidth || height != kScreenHeight)
    throw std::runtime_error("a picture that is not 320 x 200");
  gavePicture_ = true;
  // The palette's colours by the top two bits of each component, which tell them apart.
  static const auto kIndexOf = [] {
    std::array<int, 64> index;
    index.fill(-1);
    for (std::size_t i = 0; i < kPalette.size(); ++i) {
      const Rgb& c = kPalette[i];
      // Red fills bits 0-1, green 2-3 and blue 4-5: 0xAA, 0x55, 0x00 gives 2 + (1 << 2) + 0 = 6.
      // Slots without a colour stay -1.
      index[(c.r >> 6) | (c.g >> 6) << 2 | (c.b >> 6) << 4] = static_cast<int>(i);
    }
    return index;
  }();
  for (unsigned y = 0; y < height; ++y) {
    // The pitch counts bytes and may exceed the width times four, hence the step through a char
    // pointer.
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(data) + y * pitch);
    for (unsigned x = 0; x < width; ++x) {
      const std::uint32_t rgb = row[x] & 0xFFFFFF;
      const int index = kIndexOf[(rgb >> 22 & 3) | (rgb >> 14 & 3) << 2 | (rgb >> 6 & 3) << 4];
      const Rgb& c = kPalette[index < 0 ? 0 : index];
      // The slot compares only two bits a component, so the whole colour is checked too: 0xAB5500
      // shares slot 6 with 0xAA5500 yet differs from it. For an empty slot, entry 0 merely gives
      // the reference something to bind to.
      if (index < 0 || rgb != (std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b))
        throw std::runtime_error("a colour that is not the palette's");
      shown_[y * width + x] = static_cast<std::uint8_t>(index);
    }
  }
}

}  // namespace purnakka::testing
