#include <emscripten.h>

#include "app/window_choice.h"
#include "backends/web/web_backend.h"

namespace purnakka {

std::unique_ptr<Backend> OpenWindow(const WindowSettings& settings, std::string& error) {
  return OpenWebBackend(settings, error);
}

// The page shows standard error in its own status line.
void ShowDialog(Backend::Message, const std::string&) {}

int EndRun(int status) {
  // The page waits for this status.
  emscripten_force_exit(status);
  return status;
}

}  // namespace purnakka
