/*
 * Ties the program's window, dialog and session calls to SDL and to its two ways of running the
 * steps.
 */
#include "app/window_choice.h"

#include "app/program_session.h"
#include "app/step_hosts.h"
#include "backends/sdl/sdl_backend.h"

namespace purnakka {

std::unique_ptr<Backend> OpenWindow(const WindowSettings& settings, std::string& error) {
  return OpenSdlBackend(settings, error);
}

void ShowDialog(Backend::Message kind, const std::string& message) {
  ShowDialogWithoutWindow(kind, message);
}

int HostSession(std::unique_ptr<ProgramSession> session) {
  ProgramSteps& steps = session->steps();
  // Both runs borrow the session's steps, so the session lives until End has turned their result
  // into the exit code.
  return session->End(session->InRealTime()
                          ? RunInRealTime(steps, session->platform(), session->backend())
                          : RunAtOnce(steps));
}

}  // namespace purnakka
