/*
 * Polls the kernel's lock list until one process shows up there as waiting for one file, or ten
 * seconds are over. The file is matched by its inode, looked up anew each round, so it need not
 * exist yet when the wait begins.
 */
#include "support/lock_waiters.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace purnakka::testing {
namespace {

// A waiter's line: "12: -> FLOCK  ADVISORY  WRITE 4321 fe:00:10953149 0 EOF".
bool Waits(pid_t process, ino_t inode) {
  std::ifstream locks("/proc/locks");
  std::string line;
  while (std::getline(locks, line)) {
    std::istringstream words(line);
    std::string number, arrow, kind, advisory, mode, file;
    pid_t pid = 0;
    // Only a waiter's line has the arrow as its second word; a holder's has the lock's kind there.
    if (!(words >> number >> arrow) || arrow != "->") continue;
    if (!(words >> kind >> advisory >> mode >> pid >> file) || pid != process) continue;
    const std::string::size_type colon = file.rfind(':');
    // In the sample line this leaves 10953149.
    if (colon != std::string::npos && file.substr(colon + 1) == std::to_string(inode)) return true;
  }
  return false;
}

}  // namespace

bool WaitUntilWaitingForLock(pid_t process, const std::string& lockFile) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < giveUp) {
    struct stat file {};
    if (::stat(lockFile.c_str(), &file) == 0 && Waits(process, file.st_ino)) return true;
    ::usleep(1000);  // polling the kernel's list, not timing the other process
  }
  return false;
}

}  // namespace purnakka::testing
