#include "app/window_choice.h"

#include "app/program_session.h"
#include "app/step_hosts.h"

namespace purnakka {

std::unique_ptr<Backend> OpenWindow(const WindowSettings&, std::string& error) {
  error = "this build has no window; use --headless";
  return nullptr;
}

void ShowDialog(Backend::Message, const std::string&) {}

// Every run of this build is headless.
int HostSession(std::unique_ptr<ProgramSession> session) {
  return session->End(RunAtOnce(session->steps()));
}

}  // namespace purnakka
