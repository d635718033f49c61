#pragma once

#include <memory>
#include <string>

#include "backends/window_settings.h"
#include "platform/backend.h"

namespace purnakka {

// The game in an SDL2 window: the page scaled up crisply, the keyboard, real time. Nothing,
// with the reason in `error`, when no window can be opened.
std::unique_ptr<Backend> OpenSdlBackend(const WindowSettings& settings, std::string& error);

// A message of a window run while it has no window (a refused command line, a record that cannot
// be had, what the player must know of the start), in a dialog: started from the desktop's menu,
// nobody reads standard error. False when no dialog can be shown (no display).
bool ShowDialogWithoutWindow(Backend::Message kind, const std::string& message);

}  // namespace purnakka
