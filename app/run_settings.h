#pragma once

#include "app/options.h"
#include "backends/window_settings.h"
#include "platform/platform.h"

namespace purnakka {

// What the command line asks of the window and of the platform.
WindowSettings WindowSettingsFor(const Options& options);
PlatformSettings PlatformSettingsFor(const Options& options);

}  // namespace purnakka
