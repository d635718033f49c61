#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/window_choice.h"

namespace purnakka {

// Whether a run shows its errors and notices in dialogs as well as on standard error: a window
// run started without a terminal (from the desktop's menu, a file manager), whose standard error
// nobody reads. A run from a shell or a script never waits on a dialog, whatever its standard
// error is; PURNAKKA_DIALOGS=no says the same of a run that nobody watches though it has no
// terminal (a test on a virtual display, a job without one).
bool ShowsDialogs(bool windowRun);

// What the player must know of a run (a settings line ignored, a damaged record moved aside, the
// window not remembered): said on standard error at once, and where the run shows dialogs,
// gathered into one dialog when shown, so that a player who started the game from the menu
// hears of it too, once.
class PlayerNotices {
 public:
  // `show` puts up the dialog (a test gives its own).
  explicit PlayerNotices(bool dialogs,
                         void (*show)(Backend::Message, const std::string&) = ShowDialog)
      : dialogs_(dialogs), show_(show) {}
  bool dialogs() const { return dialogs_; }
  // "purnakka: MESSAGE" on standard error, and kept for the dialog.
  void Tell(std::string_view message);
  // The dialog of what was told since it was last shown, with an error that ends the run first
  // (already said on standard error), if one is given; nothing when there is neither.
  void Show(std::string_view error = {});

 private:
  bool dialogs_;
  void (*show_)(Backend::Message, const std::string&);
  std::vector<std::string> told_;
};

}  // namespace purnakka
