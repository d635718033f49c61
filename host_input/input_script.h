#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host_input/input_event.h"
#include "host_input/input_source.h"
#include "host_input/key_table.h"

namespace purnakka {

// The input script: a plain UTF-8 text file, one event per line, that people can write by hand
// and that --record writes from real play.
//
//   purnakka-input 1          first line that is not blank or a comment: the version
//   # a comment               lines whose first non-blank character is '#'
//   seed 12345                the random seed of the recorded run (optional)
//   120 key space             at frame 120 a key arrives
//   300 line  halkoa          at frame 300 a typed line: everything after "line " is the line,
//                             each character the code-page-437 byte that shows it (a control
//                             byte as its picture, § for 21; byte 0 as U+2400)
//   310 clock 43321.5         the next reading of the game's clock is 43321.5
//   900 quit                  the window was closed here: the program ends
//
// The frame is the number of frames presented when the event arrives; frames never decrease.
// While the game waits without presenting frames (the pause, the prompts), the next event comes
// at once. Key names: space enter escape backspace tab left right up down, a single printable
// character (UTF-8; it must exist in code page 437), code:N for the byte N, ext:N for the
// extended key with scan code N.
// The version line, the first that is not blank or a comment.
inline constexpr std::string_view kInputScriptHeader = "purnakka-input 1";

struct ScriptEvent {
  std::int64_t frame = 0;
  InputEvent event;
};

struct InputScript {
  std::optional<std::uint32_t> seed;
  std::vector<ScriptEvent> events;
};

struct ScriptParseResult {
  std::optional<InputScript> script;
  std::string error;  // names the line when the script is refused
};

ScriptParseResult ParseInputScript(std::string_view text);

// Plays a script's events into the game.
class ScriptInput final : public InputSource {
 public:
  explicit ScriptInput(InputScript script);
  void Pump(std::int64_t frame, bool waiting, std::vector<InputEvent>& events) override;
  bool TakeClock(float& value) override;
  bool Exhausted() const override;
  bool HasSeed() const override { return script_.seed.has_value(); }
  unsigned Seed() const override { return script_.seed.value_or(0); }
  // How far the script has been played, to go on from there in another run (a saved state).
  struct Position {
    std::size_t next = 0, nextClock = 0;
  };
  Position position() const { return {next_, nextClock_}; }
  void Resume(Position at);

 private:
  InputScript script_;
  std::size_t next_ = 0;       // next key or line event
  std::size_t nextClock_ = 0;  // next clock event
};

}  // namespace purnakka
