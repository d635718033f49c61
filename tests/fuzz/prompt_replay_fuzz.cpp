// Any text typed at a prompt, recorded and replayed, is the same text on the same screen: the line
// input that both prompts use takes the input's bytes (after the first, which says how), the
// recording that --record would write is read back as an input script, and a second run of the
// line input on that script must give the same text and the same page.
//
// The first byte's lowest bit: 0, the rest is one typed line (what a script or a page delivers);
// 1, every byte is a key at the prompt (what a keyboard delivers: Backspace edits, Enter ends the
// line, a comma outside quotes asks again). A recording keeps the line, not its editing: where
// Backspace erased a cell that held a character from before (on the last row, which the display
// never scrolls, a prompt writes over the "Redo from start" there), the replay leaves that
// character, so with Backspace typed only the text must be the same. The prompt presents no
// frame either way.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "backends/headless/headless_backend.h"
#include "files/text_files.h"
#include "host_input/input_script.h"
#include "platform/platform.h"
#include "tests/support/run_task.h"

namespace {

using namespace purnakka;

// The recording of each run, one file for this process (fuzzing runs may share a machine), in
// memory where there is a memory file system: a file on a disk costs most of a run.
const std::string& RecordingFile() {
  static const std::string path = [] {
    std::error_code error;
    const std::string folder = std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm/" : "";
    return folder + "purnakka-prompt-replay-" + std::to_string(::getpid()) + ".txt";
  }();
  return path;
}

struct Typed {
  std::string text;
  Page shown;
};

// The line input on a fresh headless machine fed by the script, recording what is typed when
// `record` is set.
Typed Prompt(const InputScript& script, bool record) {
  HeadlessBackend backend;
  PlatformSettings settings;
  if (record) settings.recordFile = RecordingFile();
  Typed typed;
  {
    Platform platform(backend, settings);
    ScriptInput input(script);
    platform.AttachInput(&input);
    platform.SelectPage(0, 0);
    typed.text = testing::Await(platform, platform.LineInput());
    typed.shown = platform.display().shown();
    platform.Finish();
  }
  return typed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Two and a half rows of typing show all a longer line would, and every byte costs each run.
  if (size == 0 || size > 100) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  InputScript script;
  bool edited = false;
  if ((data[0] & 1) == 0) {
    script.events.push_back({0, {InputEvent::Kind::kLine, std::string(text), 0}});
  } else {
    for (const char c : text) {
      // A key is a byte from 1 up, as a keyboard or a script's code:N gives it.
      if (c != '\0') script.events.push_back({0, {InputEvent::Kind::kKey, std::string(1, c), 0}});
      edited = edited || c == '\b';
    }
  }
  const Typed played = Prompt(script, true);

  const Result<std::string> recording = ReadWholeFile(RecordingFile());
  std::remove(RecordingFile().c_str());
  if (!recording) __builtin_trap();
  Result<InputScript> parsed = ParseInputScript(*recording);
  if (!parsed) __builtin_trap();  // a recording that cannot be replayed
  const Typed replayed = Prompt(*parsed, false);
  if (replayed.text != played.text) __builtin_trap();
  if (!edited && replayed.shown != played.shown) __builtin_trap();
  return 0;
}
