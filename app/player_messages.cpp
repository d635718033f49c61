#include "app/player_messages.h"

#include <cstdio>
#include <cstdlib>

#include "app/host_process.h"

namespace purnakka {
namespace {

// A dialog that lists every bad line of a long settings file would not fit the screen; standard
// error has them all.
constexpr std::size_t kNoticesInADialog = 8;

}  // namespace

bool ShowsDialogs(bool windowRun) {
  if (!windowRun) return false;
  const char* asked = std::getenv("PURNAKKA_DIALOGS");
  if (asked && std::string_view(asked) == "no") return false;
  return !StartedFromATerminal();
}

void PlayerNotices::Tell(std::string_view message) {
  std::fprintf(stderr, "purnakka: %.*s\n", static_cast<int>(message.size()), message.data());
  if (dialogs_) told_.emplace_back(message);
}

void PlayerNotices::Show(std::string_view error) {
  if (!dialogs_ || (error.empty() && told_.empty())) return;
  std::string text(error);
  for (std::size_t i = 0; i < told_.size() && i < kNoticesInADialog; ++i)
    text += (text.empty() ? "" : "\n\n") + told_[i];
  if (told_.size() > kNoticesInADialog) {
    text += "\n\n(and " + std::to_string(told_.size() - kNoticesInADialog) +
            " more, on standard error)";
  }
  told_.clear();
  show_(error.empty() ? Backend::Message::kNotice : Backend::Message::kError, text);
}

}  // namespace purnakka
