#pragma once

#include <memory>
#include <string>

#include "backends/window_settings.h"
#include "platform/backend.h"

namespace purnakka {

class ProgramSession;

// The window of this build, for the runs that are not headless: SDL's on the desktop, the page
// in the browser, none in a build with neither (app/window_choice_sdl.cpp, _page.cpp, _none.cpp;
// the build links the one it has).
std::unique_ptr<Backend> OpenWindow(const WindowSettings& settings, std::string& error);

// An error or a notice in a dialog of its own, before the window opens or after it closed, for a
// run whose standard error may go unseen; nothing where the build has no dialogs.
void ShowDialog(Backend::Message kind, const std::string& message);

// Runs the session's steps until the program ends, as this build's host, and ends the session:
// on the desktop at once or in real time, and back with the program's status; in the page from
// the browser's frames, the status going to the page when the program ends (main has returned
// to the browser long before).
int HostSession(std::unique_ptr<ProgramSession> session);

}  // namespace purnakka
