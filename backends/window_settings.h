#pragma once

namespace purnakka {

// How the window shows the page, as the command line asks.
struct WindowSettings {
  int scale = 3;  // window size: scale x (320 x 240), or scale x (320 x 200) unstretched
  bool fullscreen = false;
  bool keepAspect = true;  // show the 200 lines at the 4:3 shape a CRT gave them
};

}  // namespace purnakka
