#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/known_folders.h"
#include "host_input/bindings.h"
#include "host_input/input_source.h"
#include "machine/coroutine.h"
#include "machine/key_buffer.h"
#include "machine/pc_display.h"
#include "machine/random.h"
#include "machine/task.h"
#include "platform/backend.h"

namespace purnakka {

class RunRecord;

// How a run is set up from the command line; the defaults are those of a plain window run.
struct PlatformSettings {
  std::string dataFile = "Data.dat";
  // The record of the user's data folder, as the menu starts the game: a damaged one is moved
  // aside and the installed record put in its place. Any other record file is the user's own,
  // and a damaged one stops the game with the file left as it is.
  bool playersRecord = false;
  std::string installedRecord;  // the record that comes with the program; empty: none
  // What the player can do about a missing or damaged record, as the program was installed.
  std::string recordAdvice = MissingRecordHint();
  // Fatal errors and notices go to the backend's dialog too: standard error may go unseen.
  bool dialogs = true;
  double speedPercent = 100;
  std::optional<std::uint32_t> seed;
  std::int64_t frameLimit = 0;  // 0: no bound
  std::map<std::int64_t, std::string> screenshots;
  std::string traceFile;
  std::string recordFile;
  std::string frameHashFile;
  KeyBindings keys;  // the keyboard's keys for the game's actions; the game's own by default
  // Keeps what it takes to play the run back to any of its frames (Platform::journal).
  bool keepJournal = false;
  // This run plays an earlier one back to one of its frames (a saved state): the record's bytes
  // are those that run read (RunJournal::recordReads), and no record file is read, locked or
  // written until Platform::EndRecordReplay.
  std::optional<std::vector<std::optional<std::string>>> replayedRecordReads;
};

// What it takes to play a run back to any of its frames: the game is deterministic, so what
// reached it and what it read are enough.
struct RunJournal {
  std::string recording;  // the run's own recording, as --record writes it
  // The record's bytes as the run read them: as it took them at its start, then as it found them
  // on disk at each write (nothing: no file there).
  std::vector<std::optional<std::string>> recordReads;
  // The keys of the line being typed, which a recording holds only once the line ends.
  std::vector<std::string> typing;
};

// Where the game waits, for the host that runs it a step at a time (see Platform::EndWait).
struct Wait {
  enum class Kind {
    kStart,    // the program has not begun
    kRetrace,  // a presented frame waits for the retrace at `wake`, when its page comes into view
    kIdle,     // the game waits for a key (the pause, a prompt, the fatal error) and looks again
               // at `wake`
    kHost,     // the game waits for the host (the page's hold on the record across its tabs);
               // the machine's time stands still
    kEnd,      // the program has ended with `status`
  };
  Kind kind = Kind::kStart;
  double wake = 0;  // on the machine's clock, in seconds from its start
  int status = 0;
};

// The services the game needs of its machine (the old PC's display, keyboard, clock, random
// numbers and files), done in software over a thin backend that only shows pages, delivers keys
// and keeps time.
class Platform {
 public:
  // The modelled machine: one pass of the speed calibration loop and of the frame delay loop
  // costs this much time, and the display's vertical retrace comes 70 times a second.
  static constexpr double kCalibrationPassSeconds = 50e-6;
  static constexpr double kDelayPassSeconds = 31e-6;
  static constexpr double kRetraceHz = 70;
  static constexpr double kRetraceSeconds = 64e-6;  // how long the retrace bit stays set
  static constexpr double kClockTicksPerSecond = 1193182.0 / 65536.0;
  static constexpr double kIdlePollSeconds = 0.01;

  explicit Platform(Backend& backend, PlatformSettings settings = {});
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // --- display
  PcDisplay& display() { return display_; }
  const PcDisplay& display() const { return display_; }
  // 320x200, 16 colours, both pages blank; the keys due before the first frame are taken, and
  // one of them may end the program there.
  struct EndCheck;
  EndCheck SetDisplayMode();
  void SelectPage(int drawPage, int shownPage);
  // The page select of a presented frame: counted now, in view from the next retrace.
  void FlipPages(int drawPage, int shownPage);
  std::int64_t framesPresented() const { return framesPresented_; }

  // --- keyboard
  // One key without waiting: empty, one character, or character 0 and the scan code.
  std::string ReadKey();
  // The line input: "? ", echo in the current colour, Backspace edits, Enter ends; the one text
  // item of the line ("Redo from start" and a new try when more follows it).
  Task<std::string> LineInput();
  // Sleeps a moment while the game waits for a key, and takes the keys that came meanwhile.
  // Gives false when no key can ever come (a script that has run out, and no keyboard).
  struct IdleWaiting;
  IdleWaiting IdleWait();
  // Puts a key into the buffer as if typed (tests, tools).
  void PushKey(std::string key) { keys_.Push(std::move(key)); }
  void AttachInput(InputSource* source) { source_ = source; }
  // The driver marks the game in play (levels, boss fights and their intros); see kPressAway.
  void SetInPlay(bool inPlay);
  // The game's pause, for the backend to show (see Backend::Paused).
  void SetPaused(bool paused) { backend_.Paused(paused); }

  // --- time
  // Seconds since midnight at the clock's tick, as the game reads it for play times and the seed.
  float Clock();
  // The same clock for the speed calibration; never recorded or replayed.
  float PacingClock();
  // One pass of the calibration loop, and the frame delay loop of so many passes. Busy loops are
  // modelled: their time is slept at the next wait instead of spinning a core. The speed setting
  // shortens the delay passes and the retrace period, never the calibration's passes.
  void BusyPass();
  void BusyDelay(double passes);
  // Waits for the vertical retrace: the frame delay is slept, then the wait runs to the next
  // retrace of the 70 Hz grid, unless the retrace bit is set already.
  struct RetraceWaiting;
  RetraceWaiting WaitForRetrace();

  // --- random numbers
  void SeedRandomFromClock();
  float Random() { return random_->Next(); }
  // Tests put a scripted source in place; nullptr returns to the port's own generator.
  void UseRandomSource(RandomSource* source) { random_ = source ? source : &generator_; }

  // --- files, trace and program end
  const std::string& dataFile() const { return settings_.dataFile; }
  const PlatformSettings& settings() const { return settings_; }
  // Says what the player must know on standard error and, in a window, in a dialog as well.
  void Tell(std::string_view message);
  // While the autopilot plays, the record file is left as it was.
  bool KeepsRecordFile() const { return source_ && source_->KeepsRecordFile(); }
  void Trace(std::string_view line);
  // The program ends here: the awaiting routine is never resumed.
  struct Ending;
  Ending EndProgram(int status);
  // Shows the error report, then "Hit any key to return to system", waits for a key and ends
  // the program with status 1. A window shows the fault in a dialog too, whose closing is the
  // key. `detail`, when given, follows the fault on standard error and in the dialog: which
  // file, and what the player can do. Never returns to the awaiting routine.
  Task<> FatalError(std::string fault, std::string detail = {});
  // Gives the host its turn with the machine's time standing still, for what only the host can
  // bring about (the page's hold on the record across its tabs): the routine looks again when
  // it is resumed.
  struct HostWaiting;
  HostWaiting WaitForHost();

  // --- the record file as the run reads it, and the run's journal
  // A run that plays an earlier one back (PlatformSettings::replayedRecordReads) takes the
  // record's bytes from that run's reads, in turn (nothing when none is left), and touches no
  // record file; from EndRecordReplay on it is a run of its own.
  bool ReplaysRecord() const { return settings_.replayedRecordReads.has_value(); }
  std::optional<std::string> ReplayedRecordRead();
  void EndRecordReplay() { settings_.replayedRecordReads.reset(); }
  // The record's bytes as the run read them (or took them from a replay), noted in the journal.
  std::optional<std::string> NoteRecordRead(std::optional<std::string> bytes);
  // The journal so far; empty unless the settings keep one.
  RunJournal journal() const;

  // --- the host's side
  // Where the game waits now.
  const Wait& wait() const { return wait_; }
  // Brings the page of a presented frame into view, as its retrace does: the host calls it when
  // the wait's time has come (EndWait does, when the host has not).
  void Present();
  // The host comes back to the wait this much later than its time (a stopped process, a hidden
  // page): the machine's clock goes on from then, as a real clock would have.
  void Oversleep(double seconds) { wait_.wake += seconds; }
  // Ends the wait as its time has come: a presented frame's page into view, the keys that came
  // meanwhile. Gives the routine to resume, or none: the program has ended (the window closed,
  // the frame bound reached).
  co::coroutine_handle<> EndWait();
  // Which output file (the recording, the trace, the frame hashes) could not be opened as the
  // run began; empty when all were. The run then does not start.
  const std::string& OutputRefused() const;
  // Saves the screenshots still due; called once when the program ends.
  void Finish();
  // False when a screenshot (or F12's picture), the recording, the trace or the frame hashes could
  // not be written (each said on standard error when it happened): the run then ends with status 1.
  bool OutputsWritten() const;

 private:
  // A routine of the game stops at a wait; `wake` on the machine's clock.
  void Suspend(co::coroutine_handle<> routine, Wait::Kind kind, double wake);
  void End(int status);
  double NextRetrace();
  double NextIdleLook();
  bool KeyMayCome() const;
  void PumpInput(bool waiting);
  void Deliver(std::vector<InputEvent>& events, bool fromScriptOrPilot, bool waiting);
  void ShowCurrentPage();
  void ShowFlippedPage();
  // F12: the page on view kept as a picture, and the player told where.
  void KeepPicture();
  void TakeScreenshotIfDue();
  double MachineTime();
  float TimeOfDay(double machineTime) const;

  Backend& backend_;
  PlatformSettings settings_;
  PcDisplay display_;
  KeyBuffer keys_;
  std::vector<std::string> lines_;
  // The events of one pump, kept between pumps: no buffer to make and free every frame.
  std::vector<InputEvent> events_;
  InputSource* source_ = nullptr;
  PcgRandom generator_;
  RandomSource* random_ = &generator_;
  double startTimeOfDay_ = 0;
  double now_ = 0;  // the machine's clock: where the last wait ended
  double busyDebt_ = 0;
  Wait wait_;
  co::coroutine_handle<> waiting_;  // the routine stopped at the wait
  double speed_ = 1;
  std::int64_t framesPresented_ = 0;
  bool typing_ = false;
  bool inPlay_ = false;
  bool inFatalError_ = false;
  bool screenshotFailed_ = false;
  bool flipPending_ = false;           // a flipped page waits for the retrace to come into view
  std::unique_ptr<RunRecord> record_;  // the input script, trace and frame hashes written
  std::vector<std::optional<std::string>> recordReads_;  // as the journal keeps them
  std::size_t replayedReads_ = 0;                        // those taken from a replay
  std::vector<std::string> typedKeys_;                   // of the line being typed
};

// The waits, as the game's routines co_await them.
struct Platform::RetraceWaiting {
  Platform& machine;
  bool await_ready() const noexcept { return false; }
  void await_suspend(co::coroutine_handle<> routine) {
    machine.Suspend(routine, Wait::Kind::kRetrace, machine.NextRetrace());
  }
  void await_resume() const noexcept {}
};

struct Platform::IdleWaiting {
  Platform& machine;
  bool await_ready() const noexcept { return false; }
  void await_suspend(co::coroutine_handle<> routine) {
    machine.Suspend(routine, Wait::Kind::kIdle, machine.NextIdleLook());
  }
  bool await_resume() const { return machine.KeyMayCome(); }
};

struct Platform::HostWaiting {
  Platform& machine;
  bool await_ready() const noexcept { return false; }
  void await_suspend(co::coroutine_handle<> routine) {
    machine.Suspend(routine, Wait::Kind::kHost, machine.now_);
  }
  void await_resume() const noexcept {}
};

struct Platform::Ending {
  Platform& machine;
  int status;
  bool await_ready() const noexcept { return false; }
  void await_suspend(co::coroutine_handle<>) { machine.End(status); }
  void await_resume() const noexcept {}
};

// Goes straight on unless the program has ended: then the routine stops there for good.
struct Platform::EndCheck {
  Platform& machine;
  bool await_ready() const noexcept { return machine.wait_.kind != Wait::Kind::kEnd; }
  void await_suspend(co::coroutine_handle<>) const noexcept {}
  void await_resume() const noexcept {}
};

}  // namespace purnakka
