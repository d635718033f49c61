#include "outputs/script_recorder.h"

#include <cstdio>

#include "host_input/input_script.h"
#include "host_input/key_table.h"
#include "machine/cp437.h"

namespace purnakka {

namespace {

void WriteHeader(std::ostream& out) {
  out << kInputScriptHeader << "\n# recorded by purnakka\n";
  out.flush();
}

}  // namespace

bool ScriptRecorder::Open(const std::string& path) {
  if (!out_.Open(path)) return false;
  WriteHeader(out_);
  return out_.good();
}

void ScriptRecorder::OpenInMemory() {
  out_.OpenInMemory();
  WriteHeader(out_);
}

void ScriptRecorder::WriteSeed(std::uint32_t seed) {
  out_ << "seed " << seed << "\n";
  out_.flush();
}

void ScriptRecorder::WriteKey(std::int64_t frame, const std::string& key) {
  const std::string name = KeyName(key);
  if (name.empty()) return;
  out_ << frame << " key " << name << "\n";
  out_.flush();
}

void ScriptRecorder::WriteLine(std::int64_t frame, const std::string& cp437Text) {
  // Control bytes as the pictures the code page shows for them: a typed § (byte 21) or a line
  // feed never breaks the line or the script.
  out_ << frame << " line " << Cp437ToUtf8(cp437Text) << "\n";
  out_.flush();
}

void ScriptRecorder::WriteClock(std::int64_t frame, float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  out_ << frame << " clock " << text << "\n";
  out_.flush();
}

void ScriptRecorder::WriteQuit(std::int64_t frame) {
  out_ << frame << " quit\n";
  out_.flush();
}

}  // namespace purnakka
