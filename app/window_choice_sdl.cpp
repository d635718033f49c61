#include "app/window_choice.h"

#include "backends/sdl/sdl_backend.h"

namespace purnakka {

std::unique_ptr<Backend> OpenWindow(const WindowSettings& settings, std::string& error) {
  return OpenSdlBackend(settings, error);
}

void ShowErrorDialog(const std::string& message) {
  ShowErrorWithoutWindow(message);
}

int EndRun(int status) {
  return status;
}

}  // namespace purnakka
