#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "machine/pc_display.h"
#include "outputs/output_file.h"
#include "outputs/script_recorder.h"

namespace purnakka {

// What a run writes so that it can be replayed and compared: the input script of what was
// typed, the trace, and a hash of every presented frame. Each is written only where named.
// The picture hash of --frame-hashes: FNV-1a over the page's colour indices.
std::uint64_t HashPage(const Page& page);

class RunRecord {
 public:
  // Opens the files named (an empty name: not written); `refused` says when one cannot be opened,
  // and the program then does not start. A write that fails later is said once on standard error,
  // and the file is written no further.
  // `keepRecording`: the input script is also kept in memory, as kept(), whether or not a file
  // is named for it.
  RunRecord(const std::string& recordFile, const std::string& traceFile,
            const std::string& frameHashFile, bool keepRecording = false);

  // The input script.
  void Seed(std::uint32_t seed);
  void Key(std::int64_t frame, const std::string& key);
  void Line(std::int64_t frame, const std::string& cp437Text);
  void Clock(std::int64_t frame, float value);
  void Quit(std::int64_t frame);
  // The input script kept in memory so far; empty when none is kept.
  std::string kept() const { return kept_ ? kept_->text() : std::string(); }

  void Trace(std::string_view line);
  // The frame, a hash of the page now on view and the machine's time when it came into view.
  void FrameHash(std::int64_t frame, const Page& shown, double inView);
  void Flush();
  // Which file could not be opened, in a line for the player; empty when all were.
  const std::string& refused() const { return refused_; }
  // False once a write to one of the files has failed.
  bool AllWritten() const { return failures_ == 0; }

 private:
  // One write to the input script.
  template <typename Write>
  void Record(Write write);
  // Notes a failed write of the file once.
  void Check(bool written, bool& failed, const char* what, const std::string& name);

  std::string refused_;
  std::unique_ptr<ScriptRecorder> recorder_;
  std::unique_ptr<ScriptRecorder> kept_;
  OutputFile trace_;
  OutputFile frameHashes_;
  std::string recordFile_, traceFile_, frameHashFile_;
  bool recordFailed_ = false, traceFailed_ = false, frameHashesFailed_ = false;
  int failures_ = 0;
};

}  // namespace purnakka
