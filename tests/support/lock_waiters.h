#pragma once

#include <sys/types.h>
#include <string>

namespace purnakka::testing {

// Waits until the process waits for a lock on the file (Linux's /proc/locks lists it), so that a
// test orders two processes by the lock itself and never by sleeping. False after ten seconds.
bool WaitUntilWaitingForLock(pid_t process, const std::string& lockFile);

}  // namespace purnakka::testing
