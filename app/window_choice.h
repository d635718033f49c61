#pragma once

#include <memory>
#include <string>

#include "backends/window_settings.h"
#include "platform/backend.h"

namespace purnakka {

// The window of this build, for the runs that are not headless: SDL's on the desktop, the page
// in the browser, none in a build with neither (app/window_choice_sdl.cpp, _page.cpp, _none.cpp;
// the build links the one it has).
std::unique_ptr<Backend> OpenWindow(const WindowSettings& settings, std::string& error);

// An error or a notice in a dialog of its own, before the window opens or after it closed, for a
// run whose standard error may go unseen; nothing where the build has no dialogs.
void ShowDialog(Backend::Message kind, const std::string& message);

// The run's status as the program's end: the page's program, whose stack went back to the page
// at every sleep, ends outright, as a plain return from main no longer ends it.
int EndRun(int status);

}  // namespace purnakka
