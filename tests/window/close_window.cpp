// Asks the window named on the command line to close, as a window manager's close button does
// (WM_DELETE_WINDOW), after waiting up to ten seconds for it to appear.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

// Searches depth first and returns the first window whose title equals the name exactly, or 0. It
// has to descend because a window manager may put a program's window inside a frame of its own.
Window FindByName(Display* display, Window parent, const char* name) {
  char* title = nullptr;
  if (XFetchName(display, parent, &title) && title) {
    // The comparison is kept in a bool so the title can be freed on both paths.
    const bool match = std::strcmp(title, name) == 0;
    XFree(title);
    if (match) return parent;
  }
  Window root, up, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, parent, &root, &up, &children, &count)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && !found; ++i)
    found = FindByName(display, children[i], name);
  if (children) XFree(children);
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: close_window NAME\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "close_window: no X display\n");
    return 1;
  }
  Window window = 0;
  // A hundred tries with 100 ms between them give the ten seconds, plus the time the searches
  // take.
  for (int i = 0; i < 100 && !window; ++i) {
    window = FindByName(display, DefaultRootWindow(display), argv[1]);
    if (!window) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (!window) {
    std::fprintf(stderr, "close_window: no window named %s\n", argv[1]);
    return 1;
  }
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  // Format 32 means the data is read as longs, so the atoms go in data.l.
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the message goes to the client that created the window.
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
  XCloseDisplay(display);
  return 0;
}
