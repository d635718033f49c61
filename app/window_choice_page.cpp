#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "app/window_choice.h"
#include "backends/web/web_backend.h"
#include "driver/program_steps.h"
#include "platform/step_pacer.h"

namespace purnakka {
namespace {

// The longest the browser's next frame is taken to be away, and the shortest.
constexpr double kLongestFrame = 0.05;
constexpr double kShortestFrame = 0.004;
// A page this far behind (a hidden tab, a stalled browser) takes the machine's clock on to now,
// as a real clock would have gone on, instead of running the frames it missed all at once.
constexpr double kFallenBehind = 0.25;
// Steps in one of the browser's frames at most: the looks for a key of a paused game, a few.
constexpr int kMostStepsAFrame = 16;
// A headless run gives the browser its turn this often (its output shows, the tab stays alive).
constexpr double kHeadlessSliceMilliseconds = 250;

// The page runs the program from the browser's own frames: in each, the page of a presented
// frame whose retrace comes before the next one is put on view, and the steps due by then are
// run. The step that draws a frame thus runs in the last frame of the browser's before that
// frame's retrace, with the keys pressed until then, and its page is drawn at once. A hidden
// page gets no frames, so it does no work at all.
class PageHost {
 public:
  explicit PageHost(std::unique_ptr<ProgramSession> session) : session_(std::move(session)) {}

  void Start() {
    if (session_->InRealTime()) {
      emscripten_request_animation_frame_loop(
          [](double milliseconds, void* host) -> EM_BOOL {
            return static_cast<PageHost*>(host)->Frame(milliseconds / 1000) ? EM_TRUE : EM_FALSE;
          },
          this);
    } else {
      emscripten_async_call([](void* host) { static_cast<PageHost*>(host)->Slice(); }, this, 0);
    }
  }

 private:
  bool Frame(double now) {
    if (last_ > 0) interval_ = std::clamp(now - last_, kShortestFrame, kLongestFrame);
    if (last_ == 0) offset_ = now;
    last_ = now;
    const double horizon = now + interval_;  // on view with the browser's next frame
    Platform& machine = session_->platform();
    for (int step = 0; step < kMostStepsAFrame; ++step) {
      const Wait& wait = machine.wait();
      if (wait.kind == Wait::Kind::kRetrace) {
        if (wait.wake + offset_ >= horizon) break;
        machine.Present();
      }
      // What the game waits for from the page comes in the browser's turn.
      if (wait.kind == Wait::Kind::kHost && step > 0) break;
      const double due = wait.kind == Wait::Kind::kStart ? 0 : pacer_.NextFrameDue();
      if (due + offset_ >= horizon) break;
      if (now > due + offset_ + kFallenBehind) {
        machine.Oversleep(now - due - offset_);
        pacer_.Overslept(now - due - offset_);
        continue;
      }
      const Wait& next = session_->steps().Step();
      if (next.kind == Wait::Kind::kEnd) {
        End(next.status);
        return false;
      }
      pacer_.Stepped(next);
    }
    return true;
  }

  // A headless run, as fast as it goes, in slices.
  void Slice() {
    const double until = emscripten_get_now() + kHeadlessSliceMilliseconds;
    for (int step = 1;; ++step) {
      const Wait& wait = session_->steps().Step();
      if (wait.kind == Wait::Kind::kEnd) {
        End(wait.status);
        return;
      }
      if (wait.kind == Wait::Kind::kHost || (step % 64 == 0 && emscripten_get_now() > until)) {
        emscripten_async_call([](void* host) { static_cast<PageHost*>(host)->Slice(); }, this, 0);
        return;
      }
    }
  }

  void End(int status) {
    status = session_->End(status);
    session_.reset();
    // The page waits for this status; the program's main returned to the browser long ago.
    emscripten_force_exit(status);
  }

  std::unique_ptr<ProgramSession> session_;
  StepPacer pacer_;
  double offset_ = 0;  // the machine's time 0 on the browser's clock, in seconds
  double last_ = 0;    // the browser's last frame
  double interval_ = 1.0 / 60;
};

}  // namespace

std::unique_ptr<Backend> OpenWindow(const WindowSettings& settings, std::string& error) {
  return OpenWebBackend(settings, error);
}

// The page shows standard error in its own status line.
void ShowErrorDialog(const std::string&) {}

int HostSession(std::unique_ptr<ProgramSession> session) {
  // Kept until the program ends, which frees the session; the page is its only owner then.
  auto* host = new PageHost(std::move(session));
  host->Start();
  emscripten_exit_with_live_runtime();
}

}  // namespace purnakka
