#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "app/program_session.h"
#include "app/window_choice.h"
#include "backends/web/web_backend.h"
#include "driver/program_steps.h"
#include "platform/step_pacer.h"

namespace purnakka {
namespace {

// A step is run this long before its frame's retrace: more than the step and the drawing of its
// page take, with a timer's own lateness.
constexpr double kStepLead = 0.002;
// A page this far behind (a hidden tab, a stalled browser) takes the machine's clock on to now,
// as a real clock would have gone on, instead of running the frames it missed all at once.
constexpr double kFallenBehind = 0.25;
// Steps at one wake at most: the looks for a key of a paused game, a few.
constexpr int kMostStepsAWake = 16;
// A wait for the page itself (the record's lock) looks again this soon.
constexpr double kHostLookMilliseconds = 4;
// A headless run gives the browser its turn this often (its output shows, the tab stays alive).
constexpr double kHeadlessSliceMilliseconds = 250;

// The page runs the program's steps as their times come, and only then: a timer wakes it for
// each, and it sleeps in between. The step that draws a frame is run just before that frame's
// retrace, with the keys pressed until then, and its page goes on the canvas at once; the browser
// shows it with its next frame of its own. (The browser's frame callback would have it compose
// a frame each time it is asked, also while the picture stands still.) A hidden page is not
// woken at all until it is shown again.
class PageHost {
 public:
  explicit PageHost(std::unique_ptr<ProgramSession> session) : session_(std::move(session)) {}

  void Start() {
    if (session_->InRealTime()) {
      emscripten_set_visibilitychange_callback(this, EM_FALSE, &PageHost::Shown);
      Wake(this);
    } else {
      emscripten_set_timeout(&PageHost::Slice, 0, this);
    }
  }

 private:
  static void Wake(void* self) {
    auto* host = static_cast<PageHost*>(self);
    host->timerSet_ = false;
    const double now = emscripten_get_now() / 1000;
    if (host->Run(now)) host->Schedule(now);
  }

  static EM_BOOL Shown(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
    if (!event->hidden) Wake(self);
    return EM_FALSE;
  }

  // Runs what is due now, or within a step's lead: the page of a presented frame put on view, the
  // steps. False once the program has ended.
  bool Run(double now) {
    if (!started_) {
      started_ = true;
      offset_ = now;
    }
    const double horizon = now + kStepLead;
    Platform& machine = session_->platform();
    for (int step = 0; step < kMostStepsAWake; ++step) {
      const Wait& wait = machine.wait();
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
      // The frame just drawn was due now: on the canvas with it, for the browser's next frame.
      if (next.kind == Wait::Kind::kRetrace) machine.Present();
    }
    return true;
  }

  // Asks to be woken when the next step is due.
  void Schedule(double now) {
    EmscriptenVisibilityChangeEvent visibility;
    if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS &&
        visibility.hidden) {
      return;  // Shown wakes it
    }
    if (timerSet_) return;
    timerSet_ = true;
    const bool host = session_->platform().wait().kind == Wait::Kind::kHost;
    const double milliseconds =
        host ? kHostLookMilliseconds : (pacer_.NextFrameDue() + offset_ - kStepLead - now) * 1000;
    emscripten_set_timeout(&PageHost::Wake, std::max(0.0, milliseconds), this);
  }

  // A headless run, as fast as it goes, in slices.
  static void Slice(void* self) {
    auto* host = static_cast<PageHost*>(self);
    const double until = emscripten_get_now() + kHeadlessSliceMilliseconds;
    for (int step = 1;; ++step) {
      const Wait& wait = host->session_->steps().Step();
      if (wait.kind == Wait::Kind::kEnd) {
        host->End(wait.status);
        return;
      }
      if (wait.kind == Wait::Kind::kHost || (step % 64 == 0 && emscripten_get_now() > until)) {
        emscripten_set_timeout(&PageHost::Slice, 0, host);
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
  bool started_ = false;
  bool timerSet_ = false;
  double offset_ = 0;  // the machine's time 0 on the browser's clock, in seconds
};

}  // namespace

std::unique_ptr<Backend> OpenWindow(const WindowSettings& settings, std::string& error) {
  return OpenWebBackend(settings, error);
}

// The page shows standard error in its own status line.
void ShowDialog(Backend::Message, const std::string&) {}

int HostSession(std::unique_ptr<ProgramSession> session) {
  // Kept until the program ends, which frees the session; the page is its only owner then.
  auto* host = new PageHost(std::move(session));
  host->Start();
  emscripten_exit_with_live_runtime();
}

}  // namespace purnakka
