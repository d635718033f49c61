// Any bytes as an input script: refused with a message, or played to the end, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "host_input/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  purnakka::Result<purnakka::InputScript> parsed = purnakka::ParseInputScript(text);
  if (!parsed) {
    if (parsed.failure().reason.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  purnakka::ScriptInput input(std::move(*parsed));
  std::vector<purnakka::InputEvent> events;
  for (long frame = 0; frame < 64 && !input.Exhausted(); ++frame) {
    input.Pump(frame, frame % 3 == 0, events);
    float clock;
    input.TakeClock(clock);
  }
  for (const purnakka::InputEvent& e : events) {
    if (e.kind == purnakka::InputEvent::Kind::kKey && e.text.empty()) __builtin_trap();
  }
  return 0;
}
