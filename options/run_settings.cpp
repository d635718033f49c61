/*
 * Hands the fields of one Options on to the window and to the platform, each in a struct of its
 * own, and checks none of them.
 */
#include "options/run_settings.h"

#include "graphics/app_icon.h"

namespace purnakka {

WindowSettings WindowSettingsFor(const Options& o) {
  WindowSettings window;
  window.scale = o.scale;
  window.width = o.windowWidth;
  window.height = o.windowHeight;
  window.fullscreen = o.fullscreen;
  window.keepAspect = !o.noAspect;
  window.pauseWhenAway = o.pauseWhenAway;
  window.pad = o.pad;
  window.iconSize = kWindowIconSize;
  window.icon = DrawAppIcon(kWindowIconSize);
  return window;
}

PlatformSettings PlatformSettingsFor(const Options& o) {
  PlatformSettings settings;
  settings.dataFile = o.dataFile;
  settings.speedPercent = o.speedPercent;
  settings.seed = o.seed;
  // A headless run always gets a bound: 500 for frames of 500, kHeadlessFrameBound for 0. A run
  // with a window gets 0, whatever frames holds.
  settings.frameLimit = o.headless ? (o.frames > 0 ? o.frames : kHeadlessFrameBound) : 0;
  settings.screenshots = o.screenshots;
  settings.traceFile = o.traceFile;
  settings.recordFile = o.recordFile;
  settings.frameHashFile = o.frameHashFile;
  settings.keys = o.keys;
  return settings;
}

}  // namespace purnakka
