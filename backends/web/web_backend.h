#pragma once

#include <memory>
#include <string>

#include "backends/window_settings.h"
#include "machine/result.h"
#include "platform/backend.h"

namespace purnakka {

// The game in a web page: the page drawn on its canvas, the DOM's keys, the browser's clock, and
// sleeps that hand the browser its turn.
Result<std::unique_ptr<Backend>> OpenWebBackend(const WindowSettings& settings);

}  // namespace purnakka
