#pragma once

#include <cstdint>
#include <vector>

#include "host_input/bindings.h"

namespace purnakka {

// How the window shows the page and takes the controllers, as the command line and the settings
// file ask.
struct WindowSettings {
  int scale = 3;  // window size: scale x (320 x 240), or scale x (320 x 200) unstretched
  // The window's size in pixels when both are set (the size the player left it at), in place of
  // the scale's.
  int width = 0, height = 0;
  bool fullscreen = false;
  bool keepAspect = true;  // show the 200 lines at the 4:3 shape a CRT gave them
  // The window losing the focus in play pauses the game as P does (kPressAway), as the page does
  // when the player goes to another tab or window.
  bool pauseWhenAway = true;
  PadBindings pad;  // the game controllers' controls for the game's actions
  // The window's icon: iconSize x iconSize colour indices, row by row, any index past the
  // palette's 16 clear. None when empty.
  std::vector<std::uint8_t> icon;
  int iconSize = 0;
};

}  // namespace purnakka
