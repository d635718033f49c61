/*
 * Writes a run's input script, trace and frame hashes, each to its own file. The constructor opens
 * them in that order and stops at the first refusal, which refused() then reports. Script events
 * go through Record, which feeds the copy in memory and the file alike. Each file has its own
 * failed flag, set by Check, so one failing file does not stop the others.
 */
#include "outputs/run_record.h"

#include <cstdio>

namespace purnakka {

std::uint64_t HashPage(const Page& page) {
  std::uint64_t hash = 1469598103934665603ULL;  // FNV-1a
  for (std::uint8_t pixel : page) {
    // Mixed in before the multiply, so the order of the pixels counts as well as their colours.
    hash ^= pixel;
    hash *= 1099511628211ULL;
  }
  return hash;
}

RunRecord::RunRecord(const std::string& recordFile, const std::string& traceFile,
                     const std::string& frameHashFile, bool keepRecording)
    : recordFile_(recordFile), traceFile_(traceFile), frameHashFile_(frameHashFile) {
  if (keepRecording) {
    kept_ = std::make_unique<ScriptRecorder>();
    kept_->OpenInMemory();
  }
  if (!recordFile.empty()) {
    recorder_ = std::make_unique<ScriptRecorder>();
    if (!recorder_->Open(recordFile)) {
      refused_ = "cannot write the recording " + recordFile;
      return;
    }
  }
  if (!traceFile.empty() && !trace_.Open(traceFile)) {
    refused_ = "cannot write the trace " + traceFile;
    return;
  }
  if (!frameHashFile.empty() && !frameHashes_.Open(frameHashFile))
    refused_ = "cannot write the frame hashes " + frameHashFile;
}

template <typename Write>
void RunRecord::Record(Write write) {
  // The copy in memory comes first and ignores recordFailed_, so it goes on after the file has
  // failed.
  if (kept_) write(*kept_);
  if (!recorder_ || recordFailed_) return;
  write(*recorder_);
  Check(recorder_->ok(), recordFailed_, "recording", recordFile_);
}

void RunRecord::Seed(std::uint32_t seed) {
  Record([&](ScriptRecorder& r) { r.WriteSeed(seed); });
}

void RunRecord::Key(std::int64_t frame, const std::string& key) {
  Record([&](ScriptRecorder& r) { r.WriteKey(frame, key); });
}

void RunRecord::Line(std::int64_t frame, const std::string& cp437Text) {
  Record([&](ScriptRecorder& r) { r.WriteLine(frame, cp437Text); });
}

void RunRecord::Clock(std::int64_t frame, float value) {
  Record([&](ScriptRecorder& r) { r.WriteClock(frame, value); });
}

void RunRecord::Quit(std::int64_t frame) {
  Record([&](ScriptRecorder& r) { r.WriteQuit(frame); });
}

void RunRecord::Trace(std::string_view line) {
  if (!trace_.is_open() || traceFailed_) return;
  trace_ << line << '\n';
  // Flushed now so that good() below can notice a failed write at this line, not at some later
  // one.
  trace_.flush();
  Check(trace_.good(), traceFailed_, "trace", traceFile_);
}

void RunRecord::FrameHash(std::int64_t frame, const Page& shown, double inView) {
  if (!frameHashes_.is_open() || frameHashesFailed_) return;
  char line[64];
  // The hash is padded to 16 digits, so its column keeps one width.
  std::snprintf(line, sizeof line, "%lld %016llx %.6f\n", static_cast<long long>(frame),
                static_cast<unsigned long long>(HashPage(shown)), inView);
  frameHashes_ << line << std::flush;
  Check(frameHashes_.good(), frameHashesFailed_, "frame hashes", frameHashFile_);
}

void RunRecord::Flush() {
  // The input script is left out, as ScriptRecorder flushes every line itself. A file that failed
  // earlier is not reported again.
  if (trace_.is_open()) Check(trace_.flush().good(), traceFailed_, "trace", traceFile_);
  if (frameHashes_.is_open())
    Check(frameHashes_.flush().good(), frameHashesFailed_, "frame hashes", frameHashFile_);
}

void RunRecord::Check(bool written, bool& failed, const char* what, const std::string& name) {
  if (written || failed) return;
  failed = true;
  // Counts failed files, not failed writes, because the flag lets each through once.
  ++failures_;
  std::fprintf(stderr, "purnakka: cannot write the %s %s\n", what, name.c_str());
}

}  // namespace purnakka
