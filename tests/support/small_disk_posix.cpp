/*
 * Lowers only the soft file size limit, which the destructor can raise again unprivileged; SIGXFSZ
 * is ignored before the limit drops and gets its handler back after it rises.
 */
#include <sys/resource.h>

#include <csignal>

#include "support/small_disk.h"

namespace purnakka::testing {

SmallDisk::SmallDisk(std::size_t bytes) {
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  saved_ = limit.rlim_cur;
  savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  limit.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

SmallDisk::~SmallDisk() {
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = saved_;
  ::setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, savedHandler_);
}

const char* SmallDisk::Unavailable() {
  return nullptr;
}

}  // namespace purnakka::testing
