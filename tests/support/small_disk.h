#pragma once

#include <cstddef>

namespace purnakka::testing {

// A disk that takes only a few more bytes, for as long as the object lives: on POSIX a file size
// limit for this process (a write past it fails with EFBIG, as on a full disk, and does not kill
// the process). Windows has nothing to stand in for it; Unavailable() then says why.
class SmallDisk {
 public:
  explicit SmallDisk(std::size_t bytes);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  static const char* Unavailable();

 private:
  unsigned long long saved_ = 0;
  void (*savedHandler_)(int) = nullptr;
};

}  // namespace purnakka::testing
