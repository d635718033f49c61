#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <cstring>
#include <thread>

// The window whose title is `name`, below `parent`; 0 when there is none.
inline Window FindWindowNamed(Display* display, Window parent, const char* name) {
  char* title = nullptr;
  if (XFetchName(display, parent, &title) && title) {
    const bool match = std::strcmp(title, name) == 0;
    XFree(title);
    if (match) return parent;
  }
  Window root, up, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, parent, &root, &up, &children, &count)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && !found; ++i)
    found = FindWindowNamed(display, children[i], name);
  if (children) XFree(children);
  return found;
}

// The same, waiting up to ten seconds for it to appear.
inline Window WaitForWindowNamed(Display* display, const char* name) {
  Window window = 0;
  for (int i = 0; i < 100 && !window; ++i) {
    window = FindWindowNamed(display, DefaultRootWindow(display), name);
    if (!window) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return window;
}
