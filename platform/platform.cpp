#include "platform/platform.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "host_input/key_table.h"
#include "machine/error_report.h"
#include "machine/float_math.h"
#include "machine/line_input.h"
#include "outputs/png_writer.h"
#include "outputs/run_record.h"

namespace purnakka {
namespace {

constexpr double kSecondsPerDay = 86400;

}  // namespace

Platform::Platform(Backend& backend, PlatformSettings settings)
    : backend_(backend), settings_(std::move(settings)) {
  speed_ = settings_.speedPercent / 100.0;
  startTimeOfDay_ = backend_.StartTimeOfDay();
  record_ = std::make_unique<RunRecord>(settings_.recordFile, settings_.traceFile,
                                        settings_.frameHashFile, settings_.keepJournal);
}

Platform::~Platform() = default;

// --- display

Platform::EndCheck Platform::SetDisplayMode() {
  display_ = PcDisplay();
  ShowCurrentPage();
  PumpInput(false);  // keys due before the first frame
  return {*this};
}

void Platform::SelectPage(int drawPage, int shownPage) {
  const int before = display_.shownPage();
  display_.SelectPage(drawPage, shownPage);
  if (display_.shownPage() != before) ShowCurrentPage();
}

void Platform::FlipPages(int drawPage, int shownPage) {
  TakeScreenshotIfDue();
  display_.SelectPage(drawPage, shownPage);
  ++framesPresented_;
  // Like the display's start address, the new page comes into view at the next retrace.
  flipPending_ = true;
}

void Platform::ShowFlippedPage() {
  flipPending_ = false;
  const double inView = MachineTime();
  ShowCurrentPage();
  record_->FrameHash(framesPresented_, display_.shown(), inView);
}

void Platform::ShowCurrentPage() {
  backend_.Show(display_.shown());
}

void Platform::TakeScreenshotIfDue() {
  auto it = settings_.screenshots.find(framesPresented_);
  if (it == settings_.screenshots.end()) return;
  if (!WritePagePng(it->second, display_.shown())) {
    std::fprintf(stderr, "purnakka: cannot write the screenshot %s\n", it->second.c_str());
    screenshotFailed_ = true;
  }
  settings_.screenshots.erase(it);
}

// --- keyboard

void Platform::Deliver(std::vector<InputEvent>& events, bool fromScriptOrPilot, bool waiting) {
  for (InputEvent& e : events) {
    if (e.kind == InputEvent::Kind::kPress) {
      // A prompt is typed on the keyboard; the pad's Enter ends its line, so a player with only
      // a pad is never stuck in it.
      if (e.fromPad && typing_ && e.text != kPressEnter) continue;
      // A held control's repeat never queues behind keys the game has not read: the newest
      // press is never late, and the buffer never fills with repeats.
      if (e.repeat && !keys_.empty()) continue;
      if (e.text == kPressPicture) {
        KeepPicture();
        continue;
      }
      std::optional<std::string> key;
      if (e.text == kPressAway) {
        // The game's own pause key, whatever the bindings. Frames go on only in play; the pause
        // and the prompts wait without them.
        if (!inPlay_ || waiting || typing_) continue;
        key = "p";
      } else {
        // The player's bindings move the keyboard's keys outside the prompts; a pad's press is
        // already the key of its bound action.
        key = e.fromPad || typing_ ? DosKeyForPress(e.text) : settings_.keys.DosKeyFor(e.text);
      }
      if (!key) continue;
      e = {InputEvent::Kind::kKey, std::move(*key), 0};
    }
    switch (e.kind) {
      case InputEvent::Kind::kQuit:
        record_->Quit(framesPresented_);
        End(inFatalError_ ? 1 : 0);
        events.clear();
        return;
      case InputEvent::Kind::kKey:
        // While a script or the autopilot plays, the keyboard is not heard (only its window).
        if (!fromScriptOrPilot && source_ && !source_->Exhausted()) break;
        if (keys_.Push(e.text) && !typing_) record_->Key(framesPresented_, e.text);
        break;
      case InputEvent::Kind::kLine:
        lines_.push_back(std::move(e.text));
        break;
      case InputEvent::Kind::kClock:
      case InputEvent::Kind::kPress:
        break;
    }
  }
  events.clear();
}

void Platform::PumpInput(bool waiting) {
  backend_.TakeEvents(events_);
  Deliver(events_, false, waiting);
  if (source_) {
    source_->Pump(framesPresented_, waiting, events_);
    Deliver(events_, true, waiting);
  }
}

void Platform::SetInPlay(bool inPlay) {
  inPlay_ = inPlay;
  backend_.InPlay(inPlay);
}

void Platform::KeepPicture() {
  std::string where, error;
  if (backend_.KeepPicture(display_.shown(), where, error)) {
    std::printf("purnakka: picture saved as %s\n", where.c_str());
    std::fflush(stdout);
    backend_.Notify("picture saved as " + where);
  } else {
    std::fprintf(stderr, "purnakka: cannot save the picture: %s\n", error.c_str());
    backend_.Notify("cannot save the picture: " + error);
    screenshotFailed_ = true;
  }
}

std::string Platform::ReadKey() {
  return keys_.Pop();
}

Platform::IdleWaiting Platform::IdleWait() {
  return {*this};
}

double Platform::NextIdleLook() {
  const double wake = MachineTime() + kIdlePollSeconds;
  busyDebt_ = 0;
  return wake;
}

bool Platform::KeyMayCome() const {
  if (!keys_.empty()) return true;
  if (source_ && !source_->Exhausted()) return true;
  return backend_.HasLiveKeyboard();
}

Task<std::string> Platform::LineInput() {
  // Keys typed before the prompt came up are not part of the line.
  keys_.Clear();
  for (;;) {
    display_.Print("? ");
    ShowCurrentPage();
    LineEditor line(display_);
    typing_ = true;
    backend_.TypingLine(true);
    for (bool done = false; !done;) {
      if (!lines_.empty()) {
        line.Whole(std::move(lines_.front()));
        lines_.erase(lines_.begin());
        break;
      }
      const std::string key = keys_.Pop();
      if (key.empty()) {
        if (!co_await IdleWait() && lines_.empty())
          break;  // nothing can be typed any more: as if Enter
        continue;
      }
      done = line.Key(key);
      if (settings_.keepJournal) typedKeys_.push_back(key);
      ShowCurrentPage();
    }
    typing_ = false;
    typedKeys_.clear();
    backend_.TypingLine(false);
    display_.EndLine();
    ShowCurrentPage();
    // A screenshot due now catches the prompt as it stands when the line is done: the next
    // screen draws over the page on view before its first flip.
    TakeScreenshotIfDue();
    record_->Line(framesPresented_, line.typed());
    if (auto item = ParseLineInputItem(line.typed())) co_return *item;
    display_.Print("Redo from start");
    display_.EndLine();
  }
}

// --- time

double Platform::MachineTime() {
  return now_ + busyDebt_;
}

float Platform::TimeOfDay(double machineTime) const {
  const double seconds = std::fmod(startTimeOfDay_ + machineTime, kSecondsPerDay);
  const double ticks = std::floor(seconds * kClockTicksPerSecond);
  return static_cast<float>(ticks / kClockTicksPerSecond);
}

float Platform::Clock() {
  float value = 0;
  if (!source_ || !source_->TakeClock(value)) value = TimeOfDay(MachineTime());
  record_->Clock(framesPresented_, value);
  return value;
}

float Platform::PacingClock() {
  return TimeOfDay(MachineTime());
}

void Platform::BusyPass() {
  // The calibration measures the machine as it is: were its passes scaled too, the delay it sets
  // would cancel the speed factor.
  busyDebt_ += kCalibrationPassSeconds;
}

void Platform::BusyDelay(double passes) {
  busyDebt_ += passes * kDelayPassSeconds / speed_;
}

Platform::RetraceWaiting Platform::WaitForRetrace() {
  return {*this};
}

double Platform::NextRetrace() {
  const double now = MachineTime();
  busyDebt_ = 0;
  const double period = 1.0 / (kRetraceHz * speed_);
  const double phase = std::fmod(now, period);
  return phase < kRetraceSeconds / speed_ ? now : now - phase + period;
}

// --- the record file as the run reads it, and the run's journal

std::optional<std::string> Platform::ReplayedRecordRead() {
  if (!settings_.replayedRecordReads || replayedReads_ >= settings_.replayedRecordReads->size())
    return std::nullopt;
  return (*settings_.replayedRecordReads)[replayedReads_++];
}

std::optional<std::string> Platform::NoteRecordRead(std::optional<std::string> bytes) {
  if (settings_.keepJournal) recordReads_.push_back(bytes);
  return bytes;
}

RunJournal Platform::journal() const {
  return {record_->kept(), recordReads_, typedKeys_};
}

// --- the waits, and the host's side of them

void Platform::Suspend(co::coroutine_handle<> routine, Wait::Kind kind, double wake) {
  waiting_ = routine;
  wait_ = {kind, wake, 0};
}

void Platform::End(int status) {
  waiting_ = nullptr;
  wait_ = {Wait::Kind::kEnd, now_, status};
}

void Platform::Present() {
  if (wait_.kind != Wait::Kind::kRetrace || !flipPending_) return;
  now_ = wait_.wake;
  ShowFlippedPage();
}

co::coroutine_handle<> Platform::EndWait() {
  switch (wait_.kind) {
    case Wait::Kind::kRetrace:
      Present();
      now_ = wait_.wake;
      PumpInput(false);
      if (wait_.kind == Wait::Kind::kEnd) break;
      if (settings_.frameLimit > 0 && framesPresented_ >= settings_.frameLimit) End(0);
      break;
    case Wait::Kind::kIdle:
      now_ = wait_.wake;
      PumpInput(true);
      break;
    case Wait::Kind::kStart:
    case Wait::Kind::kHost:
    case Wait::Kind::kEnd:
      break;
  }
  return std::exchange(waiting_, nullptr);
}

// --- random numbers

void Platform::SeedRandomFromClock() {
  std::uint32_t seed;
  if (settings_.seed) {
    seed = *settings_.seed;
  } else if (source_ && source_->HasSeed()) {
    seed = source_->Seed();
  } else {
    seed = FloatBits(PacingClock());
  }
  generator_.Seed(seed);
  record_->Seed(seed);
}

// --- files, trace and program end

void Platform::Trace(std::string_view line) {
  record_->Trace(line);
}

Platform::Ending Platform::EndProgram(int status) {
  return {*this, status};
}

Platform::HostWaiting Platform::WaitForHost() {
  return {*this};
}

void Platform::Tell(std::string_view message) {
  std::fprintf(stderr, "purnakka: %.*s\n", static_cast<int>(message.size()), message.data());
  if (settings_.dialogs) backend_.ShowMessage(Backend::Message::kNotice, message);
}

Task<> Platform::FatalError(std::string fault, std::string detail) {
  std::fprintf(stderr, "purnakka: %.*s%s%.*s\n", static_cast<int>(fault.size()), fault.data(),
               detail.empty() ? "" : ": ", static_cast<int>(detail.size()), detail.data());
  inFatalError_ = true;
  ShowErrorReport(display_, fault);
  ShowCurrentPage();
  std::string message(fault);
  if (!detail.empty()) message += "\n\n" + detail;
  if (settings_.dialogs && backend_.ShowMessage(Backend::Message::kError, message)) {
    co_await EndProgram(1);
  }
  keys_.Clear();
  while (keys_.Pop().empty() && lines_.empty()) {
    if (!co_await IdleWait()) break;
  }
  co_await EndProgram(1);
}

const std::string& Platform::OutputRefused() const {
  return record_->refused();
}

bool Platform::OutputsWritten() const {
  return !screenshotFailed_ && record_->AllWritten();
}

void Platform::Finish() {
  TakeScreenshotIfDue();
  record_->Flush();
}

}  // namespace purnakka
