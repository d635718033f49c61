#pragma once

#include "backends/window_settings.h"
#include "options/options.h"
#include "platform/platform.h"

namespace purnakka {

// The window's icon is the desktop icon at this size.
inline constexpr int kWindowIconSize = 64;

// What the command line (over the settings file) asks of the window and of the platform.
WindowSettings WindowSettingsFor(const Options& options);
PlatformSettings PlatformSettingsFor(const Options& options);

}  // namespace purnakka
