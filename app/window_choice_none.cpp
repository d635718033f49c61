#include "app/window_choice.h"

#include "app/program_session.h"
#include "app/step_hosts.h"

namespace purnakka {

Result<std::unique_ptr<Backend>> OpenWindow(const WindowSettings&) {
  return Failure{0, "this build has no window; use --headless"};
}

void ShowDialog(Backend::Message, const std::string&) {}

// Every run of this build is headless.
int HostSession(std::unique_ptr<ProgramSession> session) {
  return session->End(RunAtOnce(session->steps()));
}

}  // namespace purnakka
