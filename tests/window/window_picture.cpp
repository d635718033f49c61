// Reads back from the X server what the window named on the command line shows, and compares it
// with a picture of the page (the program's own --screenshot PNG): the picture must fill the
// window at a whole scale, or sit between black bars at one, so that every page pixel is a
// square of one colour. Says which rows of the page differ; status 0 when none does, 1 when some
// do, 2 when it cannot compare.
// Usage: window_picture NAME PICTURE.png
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <optional>
#include <vector>

#include "machine/palette.h"
#include "support/page_png.h"
#include "window/find_window.h"

namespace {

using purnakka::kScreenHeight;
using purnakka::kScreenWidth;

unsigned long Word(const purnakka::Rgb& c) {
  return (static_cast<unsigned long>(c.r) << 16) | (static_cast<unsigned long>(c.g) << 8) | c.b;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: window_picture NAME PICTURE.png\n");
    return 2;
  }
  const std::optional<purnakka::Page> page = purnakka::testing::ReadPagePng(argv[2]);
  if (!page) {
    std::fprintf(stderr, "window_picture: %s is no picture of the page\n", argv[2]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "window_picture: no X display\n");
    return 2;
  }
  const Window window = WaitForWindowNamed(display, argv[1]);
  XWindowAttributes attributes{};
  if (!window || !XGetWindowAttributes(display, window, &attributes)) {
    std::fprintf(stderr, "window_picture: no window named %s\n", argv[1]);
    return 2;
  }
  const int width = attributes.width, height = attributes.height;
  // The picture's place, as the window draws it unstretched: as large as fits, centred.
  int pictureWidth = width, pictureHeight = height;
  if (width * kScreenHeight > height * kScreenWidth) {
    pictureWidth = height * kScreenWidth / kScreenHeight;
  } else {
    pictureHeight = width * kScreenHeight / kScreenWidth;
  }
  const int scale = pictureWidth / kScreenWidth;
  if (scale < 1 || pictureWidth != scale * kScreenWidth || pictureHeight != scale * kScreenHeight) {
    std::fprintf(stderr, "window_picture: a %dx%d window shows no whole scale of the page\n", width,
                 height);
    return 2;
  }
  const int left = (width - pictureWidth) / 2, top = (height - pictureHeight) / 2;
  XImage* image = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap);
  if (!image) {
    std::fprintf(stderr, "window_picture: the window's picture cannot be read\n");
    return 2;
  }
  std::vector<int> rows;  // the page's rows that differ
  int bars = 0;           // pixels of the bars that are not black
  for (int y = 0; y < height; ++y) {
    const int row = (y - top) / scale;
    const bool inRows = y >= top && row < kScreenHeight;
    for (int x = 0; x < width; ++x) {
      const int column = (x - left) / scale;
      const unsigned long shown = XGetPixel(image, x, y) & 0xFFFFFFul;
      if (!inRows || x < left || column >= kScreenWidth) {
        if (shown != 0) ++bars;
        continue;
      }
      const int index = (*page)[row * kScreenWidth + column] & 15;
      if (shown != Word(purnakka::kPalette[index]) && (rows.empty() || rows.back() != row))
        rows.push_back(row);
    }
  }
  XDestroyImage(image);
  XCloseDisplay(display);
  if (rows.empty() && bars == 0) {
    std::printf("the %dx%d window shows the page at %d times\n", width, height, scale);
    return 0;
  }
  std::printf("the %dx%d window differs from the page in %zu rows", width, height, rows.size());
  for (std::size_t i = 0; i < rows.size() && i < 12; ++i)
    std::printf("%s%d", i == 0 ? ": " : ", ", rows[i]);
  std::printf("%s; %d pixels of its bars are not black\n", rows.size() > 12 ? ", ..." : "", bars);
  return 1;
}
