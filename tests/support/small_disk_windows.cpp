/*
 * Limits nothing here; Unavailable() returns a reason, where the POSIX one returns null.
 */
#include "support/small_disk.h"

namespace purnakka::testing {

SmallDisk::SmallDisk(std::size_t) {}
SmallDisk::~SmallDisk() = default;

const char* SmallDisk::Unavailable() {
  return "Windows has no file size limit to stand in for a full disk";
}

}  // namespace purnakka::testing
