#pragma once

#include "app/options.h"
#include "platform/platform.h"
#include "platform/window_settings.h"

namespace purnakka {

// What the command line asks of the window and of the platform.
WindowSettings WindowSettingsFor(const Options& options);
PlatformSettings PlatformSettingsFor(const Options& options);

}  // namespace purnakka
