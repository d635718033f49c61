#include "app/window_choice.h"

namespace purnakka {

std::unique_ptr<Backend> OpenWindow(const WindowSettings&, std::string& error) {
  error = "this build has no window; use --headless";
  return nullptr;
}

void ShowDialog(Backend::Message, const std::string&) {}

int EndRun(int status) {
  return status;
}

}  // namespace purnakka
