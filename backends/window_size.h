#pragma once

namespace purnakka {

struct WindowSize {
  int width = 0;
  int height = 0;
  bool operator==(const WindowSize&) const = default;
};

// The window asked for, made smaller where it would not fit into the display's usable area: the
// largest size of the same shape (in whole steps of it) that fits, never below `smallest`.
WindowSize FitWindowSize(WindowSize wanted, WindowSize usable, WindowSize smallest);

// A size the player once gave the window, kept within the display's usable area and never below
// `smallest`; the picture keeps its shape inside it, with black bars.
WindowSize KeepWithin(WindowSize wanted, WindowSize usable, WindowSize smallest);

}  // namespace purnakka
