// The libretro core's entry points: the frontend (RetroArch and the like) calls these, and the
// game runs a frontend's frame of its own time at each retro_run.
#include <libretro.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "files/text_files.h"
#include "files/utf8_path.h"
#include "libretro/libretro_session.h"
#include "libretro/libretro_state.h"

namespace purnakka {
namespace {

constexpr unsigned kAudioRate = 48000;
// 48000 / 60 = 800 sample frames; silence holds twice that, 1600 values, for left and right in
// turn.
constexpr unsigned kAudioFramesACall = kAudioRate / 60;

constexpr const char* kLanguageOption = "purnakka_language";
constexpr const char* kAspectOption = "purnakka_aspect";
// In libretro's format the text before the semicolon is the label and the first choice after it is
// the default. The pair of null pointers ends the list.
constexpr retro_variable kOptions[] = {
    {kLanguageOption, "Language (from the next start); Finnish|English"},
    {kAspectOption, "Picture; 4:3|unstretched"},
    {nullptr, nullptr},
};

// The frontend's callbacks and what the core keeps between its calls.
struct Core {
  retro_environment_t environment = nullptr;
  retro_video_refresh_t video = nullptr;
  retro_audio_sample_batch_t audio = nullptr;
  retro_input_poll_t inputPoll = nullptr;
  retro_input_state_t inputState = nullptr;
  retro_log_printf_t log = nullptr;
  bool variableStates = false;  // the frontend takes a state's size as it is now
  // Kept after loading, so that a restart and a loaded state begin from the same folders, options
  // and content.
  LibretroSetup setup;
  // Null before a game is loaded, after it is unloaded and when a start failed; the entry points
  // that use it check for that.
  std::unique_ptr<LibretroSession> session;
  // The frontend is given a pointer into this, so it outlives the session and goes only in
  // retro_deinit or at the next load.
  std::unique_ptr<LibretroPadDescriptors> descriptors;
  bool keepAspect = true;
  // The frontend has been asked to shut down for this session; cleared whenever another one takes
  // its place.
  bool shutDown = false;
  std::array<std::int16_t, 2 * kAudioFramesACall> silence{};
};
// libretro's calls carry no pointer to an instance, so the core's state has to be global.
Core core;

void Log(retro_log_level level, const std::string& message) {
  if (core.log) {
    // The message goes in as an argument, not as the format, so a percent sign in a path or an
    // error is printed as it is.
    core.log(level, "purnakka: %s\n", message.c_str());
  } else {
    std::fprintf(stderr, "purnakka: %s\n", message.c_str());
  }
}

// Said on the frontend's screen and in its log.
void Say(const std::string& message) {
  Log(RETRO_LOG_WARN, message);
  // The second value is how long the message stays, counted in frames.
  retro_message shown{message.c_str(), 600};
  if (core.environment) core.environment(RETRO_ENVIRONMENT_SET_MESSAGE, &shown);
}

// Empty when the frontend gives no answer, which ReadOptions treats like the default choice.
std::string Option(const char* key) {
  retro_variable variable{key, nullptr};
  if (core.environment && core.environment(RETRO_ENVIRONMENT_GET_VARIABLE, &variable) &&
      variable.value) {
    return variable.value;
  }
  return {};
}

// Each option is compared with its second choice only, so a missing or unknown value gives Finnish
// and the 4:3 picture. The language goes into the setup and reaches the game when a session
// starts; the aspect acts through Geometry.
void ReadOptions() {
  core.setup.language =
      Option(kLanguageOption) == "English" ? Language::kEnglish : Language::kFinnish;
  core.keepAspect = Option(kAspectOption) != "unstretched";
}

retro_game_geometry Geometry() {
  // Base size and largest size are the same, so only the aspect ratio ever differs between two
  // calls.
  return {LibretroBackend::kWidth, LibretroBackend::kHeight, LibretroBackend::kWidth,
          LibretroBackend::kHeight,
          core.keepAspect ? 4.0f / 3.0f
                          : static_cast<float>(LibretroBackend::kWidth) / LibretroBackend::kHeight};
}

// An empty path stands for no answer, a null pointer and an empty name alike; retro_load_game
// relies on that to fall back to the other folder.
std::filesystem::path Folder(unsigned which) {
  const char* folder = nullptr;
  if (!core.environment || !core.environment(which, &folder) || !folder || !*folder) return {};
  return PathFromUtf8(folder);
}

bool StartSession() {
  std::string error;
  // The old session lives until Start returns. A failed start puts null in its place, so the
  // earlier game does not go on.
  core.session = LibretroSession::Start(core.setup, error);
  if (!core.session) {
    Say("cannot start: " + error);
    return false;
  }
  char start[64];
  // 17 significant digits are enough to read the same double back from the log.
  std::snprintf(start, sizeof start, "%.17g", core.session->startTimeOfDay());
  Log(RETRO_LOG_INFO, std::string("the clock starts at ") + start +
                          " s after midnight; the record is " +
                          core.session->platform().dataFile());
  return true;
}

void KeyboardEvent(bool down, unsigned keycode, std::uint32_t character, std::uint16_t modifiers) {
  if (core.session) core.session->backend().Key(down, keycode, character, modifiers);
}

// Looks the callback up at each call, so the session can keep this function's address even if the
// frontend sets another callback later. Zero means not pressed, or a stick at rest.
std::int16_t InputState(unsigned port, unsigned device, unsigned index, unsigned id) {
  return core.inputState ? core.inputState(port, device, index, id) : 0;
}

}  // namespace
}  // namespace purnakka

using purnakka::core;

RETRO_API unsigned retro_api_version() {
  return RETRO_API_VERSION;
}

RETRO_API void retro_set_environment(retro_environment_t environment) {
  core.environment = environment;
  bool noGame = true;
  // Lets the frontend start the core without content; retro_load_game then gets no game and the
  // player plays live.
  environment(RETRO_ENVIRONMENT_SET_SUPPORT_NO_GAME, &noGame);
  environment(RETRO_ENVIRONMENT_SET_VARIABLES, const_cast<retro_variable*>(purnakka::kOptions));
  retro_log_callback log{};
  if (environment(RETRO_ENVIRONMENT_GET_LOG_INTERFACE, &log)) core.log = log.log;
}

RETRO_API void retro_set_video_refresh(retro_video_refresh_t video) {
  core.video = video;
}
RETRO_API void retro_set_audio_sample(retro_audio_sample_t) {}
RETRO_API void retro_set_audio_sample_batch(retro_audio_sample_batch_t audio) {
  core.audio = audio;
}
RETRO_API void retro_set_input_poll(retro_input_poll_t poll) {
  core.inputPoll = poll;
}
RETRO_API void retro_set_input_state(retro_input_state_t state) {
  core.inputState = state;
}

RETRO_API void retro_init() {
  // A state's size grows with the game; the frontend says whether it can take that.
  std::uint64_t quirks = RETRO_SERIALIZATION_QUIRK_CORE_VARIABLE_SIZE;
  // The frontend answers in the same variable: its own bit is set on return only if it accepts a
  // size that changes. The answer decides what retro_serialize_size reports.
  core.variableStates = core.environment &&
                        core.environment(RETRO_ENVIRONMENT_SET_SERIALIZATION_QUIRKS, &quirks) &&
                        (quirks & RETRO_SERIALIZATION_QUIRK_FRONT_VARIABLE_SIZE);
  purnakka::Log(RETRO_LOG_INFO, core.variableStates
                                    ? "a saved state takes what the game has come to"
                                    : "a saved state takes a fixed 8 MiB, the most it may need");
}

RETRO_API void retro_deinit() {
  core.session.reset();
  core.descriptors.reset();
}

RETRO_API void retro_get_system_info(retro_system_info* info) {
  *info = {};
  info->library_name = "Purnakka";
  info->library_version = PURNAKKA_VERSION;
  info->valid_extensions = "txt";
  // Asks for the content's bytes in memory rather than just a path; retro_load_game still reads
  // the path itself when no data comes.
  info->need_fullpath = false;
  info->block_extract = false;
}

RETRO_API void retro_get_system_av_info(retro_system_av_info* info) {
  *info = {};
  info->geometry = purnakka::Geometry();
  // RunFrame divides its count of calls by the same constant, so the game keeps real time when the
  // frontend calls at this rate.
  info->timing.fps = purnakka::LibretroSession::kCallsPerSecond;
  info->timing.sample_rate = purnakka::kAudioRate;
}

RETRO_API void retro_set_controller_port_device(unsigned, unsigned) {}

RETRO_API bool retro_load_game(const retro_game_info* game) {
  using namespace purnakka;
  retro_pixel_format format = RETRO_PIXEL_FORMAT_XRGB8888;
  if (!core.environment(RETRO_ENVIRONMENT_SET_PIXEL_FORMAT, &format)) {
    Log(RETRO_LOG_ERROR, "the frontend does not take XRGB8888 pictures");
    return false;
  }
  core.descriptors = std::make_unique<LibretroPadDescriptors>();
  core.environment(RETRO_ENVIRONMENT_SET_INPUT_DESCRIPTORS,
                   const_cast<retro_input_descriptor*>(core.descriptors->data()));
  retro_keyboard_callback keyboard{&KeyboardEvent};
  core.environment(RETRO_ENVIRONMENT_SET_KEYBOARD_CALLBACK, &keyboard);

  // Cleared first, so that a script from an earlier load does not play in this one. ReadOptions
  // has to come after this, as it writes the language into the setup.
  core.setup = {};
  core.setup.frontend = {core.environment, &InputState};
  core.setup.saveFolder = Folder(RETRO_ENVIRONMENT_GET_SAVE_DIRECTORY);
  core.setup.systemFolder = Folder(RETRO_ENVIRONMENT_GET_SYSTEM_DIRECTORY);
  // LibretroSession::Start refuses an empty save folder, so the system folder serves when it is
  // the only one named.
  if (core.setup.saveFolder.empty()) core.setup.saveFolder = core.setup.systemFolder;
  ReadOptions();
  if (game && (game->data || game->path)) {
    std::optional<std::string> text;
    if (game->data) {
      // Built with the size given, as the data need not end in a zero byte.
      text = std::string(static_cast<const char*>(game->data), game->size);
    } else {
      text = ReadWholeFile(game->path);
    }
    const std::string name = game->path ? game->path : "the content";
    if (!text) {
      Say("cannot read the input script " + name);
      return false;
    }
    ScriptParseResult parsed = ParseInputScript(*text);
    if (!parsed.script) {
      Say(name + ": " + parsed.error);
      return false;
    }
    core.setup.content = std::move(parsed.script);
    // The parsed events own their strings, so the text can be moved away once parsing is done.
    core.setup.contentText = std::move(*text);
  }
  core.shutDown = false;
  return StartSession();
}

RETRO_API bool retro_load_game_special(unsigned, const retro_game_info*, size_t) {
  return false;
}

RETRO_API void retro_unload_game() {
  core.session.reset();
}

// Starts over with the content still in the setup, so a loaded script plays again from its first
// event. A language changed during play takes effect here.
RETRO_API void retro_reset() {
  purnakka::ReadOptions();
  core.shutDown = false;
  purnakka::StartSession();
}

RETRO_API void retro_run() {
  using namespace purnakka;
  bool updated = false;
  if (core.environment(RETRO_ENVIRONMENT_GET_VARIABLE_UPDATE, &updated) && updated) {
    // The running game keeps its language, so the player is told only when that option really
    // changed; the aspect ratio applies at once.
    const Language before = core.setup.language;
    ReadOptions();
    retro_game_geometry geometry = Geometry();
    core.environment(RETRO_ENVIRONMENT_SET_GEOMETRY, &geometry);
    if (core.setup.language != before)
      Say("the language changes when the game starts again (Restart)");
  }
  // libretro wants the poll before any input state is read, and the session reads its input inside
  // RunFrame.
  core.inputPoll();
  const std::uint32_t* picture = nullptr;
  if (core.session) {
    const std::optional<int> ended = core.session->RunFrame();
    picture = core.session->backend().TakePicture();
    // RunFrame returns the same status at each call after the end; the flag keeps the request to
    // one.
    if (ended && !core.shutDown) {
      core.shutDown = true;
      core.environment(RETRO_ENVIRONMENT_SHUTDOWN, nullptr);
    }
  }
  core.video(picture, LibretroBackend::kWidth, LibretroBackend::kHeight,
             LibretroBackend::kWidth * sizeof(std::uint32_t));
  // Sends a full 800 frames at each call, with or without a session, since a frontend may pace
  // itself by the sound.
  if (core.audio) core.audio(core.silence.data(), kAudioFramesACall);
}

// A state of a long game takes a few hundred kilobytes; a frontend that cannot take a size that
// grows gets room for about as many hours of play.
constexpr std::size_t kFixedStateSize = std::size_t{8} << 20;

RETRO_API size_t retro_serialize_size() {
  if (!core.session) return 0;
  const std::size_t size = purnakka::SaveState(*core.session).size();
  // With a fixed size, a state of 300 KB is reported as 8388608 bytes; a state above that reports
  // its own size.
  return core.variableStates ? size : std::max(size, kFixedStateSize);
}

RETRO_API bool retro_serialize(void* data, size_t size) {
  if (!core.session) return false;
  const std::string state = purnakka::SaveState(*core.session);
  // Nothing is written to the buffer unless the whole state fits.
  if (state.empty() || state.size() > size) return false;
  std::memcpy(data, state.data(), state.size());
  // Clears the rest of the buffer, so that the padding is the same each time. It comes back to
  // LoadState together with the state, as retro_unserialize passes on the full size.
  std::memset(static_cast<char*>(data) + state.size(), 0, size - state.size());
  return true;
}

RETRO_API bool retro_unserialize(const void* data, size_t size) {
  using namespace purnakka;
  std::string error;
  // Built beside the running session and swapped in only on success, so a state that cannot be
  // loaded leaves the current game going.
  std::unique_ptr<LibretroSession> loaded =
      LoadState({static_cast<const char*>(data), size}, core.setup, error);
  if (!loaded) {
    Say("cannot load the state: " + error);
    return false;
  }
  core.session = std::move(loaded);
  // The loaded game may come from before an end already reported, and its own end must be reported
  // again.
  core.shutDown = false;
  return true;
}

RETRO_API void retro_cheat_reset() {}
RETRO_API void retro_cheat_set(unsigned, bool, const char*) {}

RETRO_API unsigned retro_get_region() {
  return RETRO_REGION_NTSC;
}

RETRO_API void* retro_get_memory_data(unsigned) {
  return nullptr;
}
RETRO_API size_t retro_get_memory_size(unsigned) {
  return 0;
}
