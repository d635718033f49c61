#pragma once

#include <memory>
#include <string>

namespace purnakka {

// An exclusive hold on the record for one read-again, merge and write, so that two copies of the
// game (two windows, two tabs) never write over each other's results. Each platform has its own
// kind of lock (record_lock_posix.cpp, record_lock_web.cpp, record_lock_windows.cpp); CMake picks
// one.
class RecordLock {
 public:
  // Waits until no other copy holds the record, then holds it until destroyed. Nothing, with a
  // one-line reason in `error` and errno set to the cause, when the hold cannot be had (no lock
  // file can be made beside the record, say).
  static std::unique_ptr<RecordLock> Take(const std::string& recordPath, std::string& error);
  virtual ~RecordLock() = default;
  // False while the hold is still to come: the page asks the browser for it, and the game waits
  // until it is given. Elsewhere Take waits itself.
  virtual bool Held() const { return true; }

 protected:
  RecordLock() = default;
  RecordLock(const RecordLock&) = delete;
  RecordLock& operator=(const RecordLock&) = delete;
};

}  // namespace purnakka
