#pragma once

#include <cstdint>
#include <string>

#include "outputs/output_file.h"

namespace purnakka {

// Writes a script as the game runs; every line is flushed, so a run that is cut short still
// leaves a script of what happened until then.
class ScriptRecorder {
 public:
  bool Open(const std::string& path);
  // The script kept in memory, as text().
  void OpenInMemory();
  std::string text() const { return out_.text(); }
  void WriteSeed(std::uint32_t seed);
  void WriteKey(std::int64_t frame, const std::string& key);
  void WriteLine(std::int64_t frame, const std::string& cp437Text);
  void WriteClock(std::int64_t frame, float value);
  void WriteQuit(std::int64_t frame);
  bool ok() const { return out_.good(); }

 private:
  OutputFile out_;
};

}  // namespace purnakka
