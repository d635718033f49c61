#include "app/window_choice.h"

#include "backends/sdl/sdl_backend.h"

namespace purnakka {

std::unique_ptr<Backend> OpenWindow(const WindowSettings& settings, std::string& error) {
  return OpenSdlBackend(settings, error);
}

void ShowDialog(Backend::Message kind, const std::string& message) {
  ShowDialogWithoutWindow(kind, message);
}

int EndRun(int status) {
  return status;
}

}  // namespace purnakka
