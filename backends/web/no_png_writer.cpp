// The browser build writes no PNG files: it has no PNG library, and the page saves its pictures
// from the canvas instead.
#include <cerrno>

#include "files/png_writer.h"

namespace purnakka {

bool WriteIndexedPng(const std::string&, const std::uint8_t*, int, int) {
  errno = ENOTSUP;
  return false;
}

bool WritePagePng(const std::string&, const Page&) {
  errno = ENOTSUP;
  return false;
}

bool WriteRgbPng(const std::string&, const std::vector<std::uint8_t>&, int, int) {
  errno = ENOTSUP;
  return false;
}

}  // namespace purnakka
