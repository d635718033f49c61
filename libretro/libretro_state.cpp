#include "libretro/libretro_state.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace purnakka {
namespace {

constexpr std::string_view kMagic = "purnakka-state 1\n";
// A played-back run takes a step for each frame, one for each event that comes while the game
// waits for a key (the pause, a prompt), and a few more: a state that takes more than this many
// per frame never reaches its frame.
constexpr std::int64_t kStepsPerFrame = 4;

// Little-endian whole numbers, doubles by their bits, texts by their length.
class StateWriter {
 public:
  void Whole(std::uint64_t value) {
    for (int i = 0; i < 8; ++i)
      out_ += static_cast<char>(value >> (8 * i));
  }
  void Real(double value) { Whole(std::bit_cast<std::uint64_t>(value)); }
  void Text(std::string_view text) {
    Whole(text.size());
    out_ += text;
  }
  std::string Take() { return std::move(out_); }

 private:
  std::string out_;
};

class StateReader {
 public:
  explicit StateReader(std::string_view in) : in_(in) {}
  std::uint64_t Whole() {
    if (in_.size() < 8) return Fail();
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i)
      value |= std::uint64_t{static_cast<unsigned char>(in_[i])} << (8 * i);
    in_.remove_prefix(8);
    return value;
  }
  double Real() { return std::bit_cast<double>(Whole()); }
  std::string Text() {
    const std::uint64_t size = Whole();
    if (size > in_.size()) return Fail(), std::string();
    std::string text(in_.substr(0, size));
    in_.remove_prefix(size);
    return text;
  }
  bool ok() const { return ok_; }

 private:
  std::uint64_t Fail() {
    ok_ = false;
    in_ = {};
    return 0;
  }
  std::string_view in_;
  bool ok_ = true;
};

// Tells a state's content from another: a state is of the content it was saved with.
std::uint64_t ContentMark(const LibretroSetup& setup) {
  if (!setup.content) return 0;
  std::uint64_t hash = 1469598103934665603ULL;  // FNV-1a
  for (unsigned char c : setup.contentText) {
    hash ^= c;
    hash *= 1099511628211ULL;
  }
  return hash | 1;
}

struct State {
  std::int64_t calls = 0;
  std::int64_t frames = 0;
  Wait::Kind kind = Wait::Kind::kStart;
  double wake = 0;
  double startTimeOfDay = 0;
  Language language = Language::kFinnish;
  std::optional<ScriptInput::Position> content;
  RunJournal journal;
};

}  // namespace

std::string SaveState(LibretroSession& session) {
  Platform& machine = session.platform();
  const Wait& wait = machine.wait();
  if (wait.kind == Wait::Kind::kEnd) return {};
  const RunJournal journal = machine.journal();
  StateWriter out;
  out.Text(kMagic);
  out.Whole(ContentMark(session.setup()));
  out.Whole(session.calls());
  out.Whole(machine.framesPresented());
  out.Whole(static_cast<std::uint64_t>(wait.kind));
  out.Real(wait.wake);
  out.Real(session.startTimeOfDay());
  out.Whole(static_cast<std::uint64_t>(session.setup().language));
  const std::optional<ScriptInput::Position> content = session.contentPosition();
  out.Whole(content.has_value());
  out.Whole(content ? content->next : 0);
  out.Whole(content ? content->nextClock : 0);
  out.Text(journal.recording);
  out.Whole(journal.recordReads.size());
  for (const std::optional<std::string>& read : journal.recordReads) {
    out.Whole(read.has_value());
    out.Text(read.value_or(""));
  }
  out.Whole(journal.typing.size());
  for (const std::string& key : journal.typing)
    out.Text(key);
  return out.Take();
}

std::unique_ptr<LibretroSession> LoadState(std::string_view bytes, const LibretroSetup& setup,
                                           std::string& error) {
  StateReader in(bytes);
  if (in.Text() != kMagic) {
    error = "not a saved state of this game";
    return nullptr;
  }
  if (in.Whole() != ContentMark(setup)) {
    error = "the state was saved with other content";
    return nullptr;
  }
  State state;
  state.calls = static_cast<std::int64_t>(in.Whole());
  state.frames = static_cast<std::int64_t>(in.Whole());
  const std::uint64_t kind = in.Whole();
  state.wake = in.Real();
  state.startTimeOfDay = in.Real();
  const std::uint64_t language = in.Whole();
  const bool hasContent = in.Whole() != 0;
  ScriptInput::Position position;
  position.next = in.Whole();
  position.nextClock = in.Whole();
  if (hasContent) state.content = position;
  state.journal.recording = in.Text();
  for (std::uint64_t reads = in.Whole(); in.ok() && reads > 0; --reads) {
    const bool present = in.Whole() != 0;
    std::string read = in.Text();
    state.journal.recordReads.push_back(present ? std::optional(std::move(read)) : std::nullopt);
  }
  for (std::uint64_t keys = in.Whole(); in.ok() && keys > 0; --keys)
    state.journal.typing.push_back(in.Text());
  // The frontend's calls, the machine's time and the frames go together: a state that says
  // otherwise is no state of this core's, and is not played back for however long it claims.
  const double time = static_cast<double>(state.calls) / LibretroSession::kCallsPerSecond;
  if (!in.ok() || kind > static_cast<std::uint64_t>(Wait::Kind::kHost) ||
      language > static_cast<std::uint64_t>(Language::kEnglish) || state.calls < 0 ||
      state.frames < 0 || !(std::abs(state.wake - time) <= 2) ||
      static_cast<double>(state.frames) > state.wake * Platform::kRetraceHz + 1) {
    error = "the saved state is damaged";
    return nullptr;
  }
  state.kind = static_cast<Wait::Kind>(kind);
  state.language = static_cast<Language>(language);
  const ScriptParseResult recording = ParseInputScript(state.journal.recording);
  if (!recording.script) {
    error = "the saved state's recording is damaged: " + recording.error;
    return nullptr;
  }

  LibretroSetup replay = setup;
  replay.language = state.language;
  std::unique_ptr<LibretroSession> run =
      LibretroSession::Start(replay, error, state.startTimeOfDay, state.journal.recordReads);
  if (!run) return nullptr;
  Platform& machine = run->platform();
  run->backend().SetReplaying(true);
  run->PlayBack(std::move(*recording.script));
  // Headless to the wait the state was saved at: its frame, the whole recording played, a wait
  // of its kind.
  const auto reached = [&] {
    const Wait& wait = machine.wait();
    return machine.framesPresented() == state.frames && run->PlayedBackToItsEnd() &&
           wait.kind == state.kind;
  };
  const std::int64_t most = kStepsPerFrame * (state.frames + 16) +
                            static_cast<std::int64_t>(recording.script->events.size());
  for (std::int64_t step = 0; !reached(); ++step) {
    if (step > most || machine.framesPresented() > state.frames || !run->StepNow()) {
      error = "the saved state does not play back to its frame";
      return nullptr;
    }
  }
  // The keys of the line being typed, which the recording holds only once the line ends.
  if (!state.journal.typing.empty()) {
    for (const std::string& key : state.journal.typing)
      machine.PushKey(key);
    if (!run->StepNow()) {
      error = "the saved state does not play back to its frame";
      return nullptr;
    }
  }
  // A played-back run waits less in the pause and the prompts (each event comes at once): its
  // clock goes on to the saved run's.
  if (state.wake > machine.wait().wake) machine.Oversleep(state.wake - machine.wait().wake);
  run->SetCalls(state.calls);
  run->backend().SetTime(state.calls / LibretroSession::kCallsPerSecond);
  run->PlayLive(state.content);
  run->backend().SetReplaying(false);
  return run;
}

}  // namespace purnakka
