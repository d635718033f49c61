/*
 * Writes up to three outputs of a run: the input script, the trace and the frame hashes. A
 * non-empty file name switches an output on; calls for one that is off do nothing, so callers need
 * no checks of their own.
 */
#include "platform/run_record.h"

#include <cstdio>

#include "platform/program_end.h"

namespace purnakka {
namespace {

// The multiplication wraps at 64 bits, as unsigned arithmetic defines, so equal pages give equal
// hashes on any machine.
std::uint64_t HashPage(const Page& page) {
  std::uint64_t hash = 1469598103934665603ULL;  // FNV-1a
  for (std::uint8_t pixel : page) {
    hash ^= pixel;
    hash *= 1099511628211ULL;
  }
  return hash;
}

}  // namespace

// An output that was asked for but cannot be opened stops the run at once, by throwing ProgramEnd
// with status 2.
RunRecord::RunRecord(const std::string& recordFile, const std::string& traceFile,
                     const std::string& frameHashFile) {
  if (!recordFile.empty()) {
    recorder_ = std::make_unique<ScriptRecorder>();
    if (!recorder_->Open(recordFile)) {
      throw ProgramEnd{2, "cannot write the recording " + recordFile};
    }
  }
  if (!traceFile.empty()) {
    if (!trace_.Open(traceFile)) throw ProgramEnd{2, "cannot write the trace " + traceFile};
  }
  if (!frameHashFile.empty()) {
    if (!frameHashes_.Open(frameHashFile))
      throw ProgramEnd{2, "cannot write the frame hashes " + frameHashFile};
  }
}

void RunRecord::Seed(std::uint32_t seed) {
  if (recorder_) recorder_->WriteSeed(seed);
}

void RunRecord::Key(std::int64_t frame, const std::string& key) {
  if (recorder_) recorder_->WriteKey(frame, key);
}

void RunRecord::Line(std::int64_t frame, const std::string& cp437Text) {
  if (recorder_) recorder_->WriteLine(frame, cp437Text);
}

void RunRecord::Clock(std::int64_t frame, float value) {
  if (recorder_) recorder_->WriteClock(frame, value);
}

void RunRecord::Quit(std::int64_t frame) {
  if (recorder_) recorder_->WriteQuit(frame);
}

void RunRecord::Trace(std::string_view line) {
  if (!trace_.is_open()) return;
  trace_ << line << '\n';
  // Flushed line by line, so that the lines before a crash are already handed to the system.
  trace_.flush();
}

void RunRecord::FrameHash(std::int64_t frame, const Page& shown, double inView) {
  if (!frameHashes_.is_open()) return;
  char line[64];
  // Frame and hash take at most 38 characters with their spaces; snprintf cuts an overlong line
  // rather than overrunning the buffer.
  std::snprintf(line, sizeof line, "%lld %016llx %.6f\n", static_cast<long long>(frame),
                static_cast<unsigned long long>(HashPage(shown)), inView);
  frameHashes_ << line << std::flush;
}

void RunRecord::Flush() {
  if (trace_.is_open()) trace_.flush();
  if (frameHashes_.is_open()) frameHashes_.flush();
}

}  // namespace purnakka
