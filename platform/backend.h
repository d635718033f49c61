#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host_input/input_event.h"
#include "machine/pc_display.h"

namespace purnakka {

// How the player has the window: its size when not in full screen, and whether it is.
struct WindowShape {
  int width = 0, height = 0;
  bool fullscreen = false;
  bool operator==(const WindowShape&) const = default;
};

// What differs between a window and a test run: showing a page, the keyboard, time, sleeping.
// Everything else of the old PC is done once, in software, by the platform.
class Backend {
 public:
  virtual ~Backend() = default;

  // The page now on view (also after drawing on the shown page).
  virtual void Show(const Page& page) = 0;
  // Seconds on a steady clock that starts near 0 with the run.
  virtual double Now() = 0;
  // Sleeps until Now() reaches the time; a virtual clock simply jumps there.
  virtual void SleepUntil(double time) = 0;
  // Keys typed and window events since the last call, in order.
  virtual void TakeEvents(std::vector<InputEvent>& events) = 0;
  // True where a person at a keyboard can still send keys.
  virtual bool HasLiveKeyboard() const = 0;
  // Seconds since midnight, local time, when the run started.
  virtual double StartTimeOfDay() = 0;
  // F12: keeps the picture on view where the player finds it; `where` names the place, `error`
  // says why not. The default saves a numbered PNG in the player's pictures folder.
  virtual bool KeepPicture(const Page& page, std::string& where, std::string& error);
  // A short message for the player, such as the window's title for a moment.
  virtual void Notify(std::string_view) {}
  // A message the player must read where nobody may see standard error (a window started from
  // the desktop's menu): a fatal error, or what became of a damaged record. Shown in a dialog
  // that waits until the player closes it; false where the backend has none (headless runs, and
  // the page, which shows standard error itself).
  enum class Message { kError, kNotice };
  virtual bool ShowMessage(Message, std::string_view) { return false; }
  // The game takes a typed line (a password, a name) until called with false: letter keys that
  // a backend uses for itself are text meanwhile.
  virtual void TypingLine(bool) {}
  // A game is being played (levels, boss fights and their intros) until called with false: the
  // page leaves Tab to the game meanwhile, and gives it back to the page's buttons afterwards.
  virtual void InPlay(bool) {}
  // The game waits in its pause until called with false: the page says so beside the picture,
  // which stays the game's own.
  virtual void Paused(bool) {}
  // The window as the player has it now, so that a change (Alt+Enter, a new size) can be
  // remembered; nothing where there is no window of that kind.
  virtual std::optional<WindowShape> Shape() const { return std::nullopt; }
};

}  // namespace purnakka
