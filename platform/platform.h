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
#include "machine/key_buffer.h"
#include "machine/pc_display.h"
#include "machine/random.h"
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
  // 320x200, 16 colours, both pages blank.
  void SetDisplayMode();
  void SelectPage(int drawPage, int shownPage);
  // The page select of a presented frame: counted now, in view from the next retrace.
  void FlipPages(int drawPage, int shownPage);
  std::int64_t framesPresented() const { return framesPresented_; }

  // --- keyboard
  // One key without waiting: empty, one character, or character 0 and the scan code.
  std::string ReadKey();
  // The line input: "? ", echo in the current colour, Backspace edits, Enter ends; the one text
  // item of the line ("Redo from start" and a new try when more follows it).
  std::string LineInput();
  // Sleeps a moment while the game waits for a key, and takes the keys that came meanwhile.
  // Gives false when no key can ever come (a script that has run out, and no keyboard).
  bool IdleWait();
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
  void WaitForRetrace();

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
  [[noreturn]] void EndProgram(int status);
  // Shows the error report, then "Hit any key to return to system", waits for a key and ends
  // the program with status 1. A window shows the fault in a dialog too, whose closing is the
  // key. `detail`, when given, follows the fault on standard error and in the dialog: which
  // file, and what the player can do.
  [[noreturn]] void FatalError(std::string_view fault, std::string_view detail = {});
  // Saves the screenshots still due; called once when the program ends.
  void Finish();
  // False when a screenshot (or F12's picture), the recording, the trace or the frame hashes could
  // not be written (each said on standard error when it happened): the run then ends with status 1.
  bool OutputsWritten() const;

 private:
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
  double busyDebt_ = 0;
  double speed_ = 1;
  std::int64_t framesPresented_ = 0;
  bool typing_ = false;
  bool inPlay_ = false;
  bool inFatalError_ = false;
  bool screenshotFailed_ = false;
  bool flipPending_ = false;           // a flipped page waits for the retrace to come into view
  std::unique_ptr<RunRecord> record_;  // the input script, trace and frame hashes written
};

}  // namespace purnakka
