// The record's lock in the browser: the page's own lock across its tabs (page_storage.js), with
// the stored folder read again from IndexedDB under it, so that the record the game reads after
// Take is what any tab stored last; the release stores the folder before another tab may take
// the lock. Without a page (the node builds of the tests) one process is all there is.
#include <emscripten.h>

#include "files/record_lock.h"

// clang-format off
EM_JS(int, purnakka_page_keeps_records, (), {
  return typeof purnakkaPage !== 'undefined' ? 1 : 0;
});
// clang-format on
// Two of the program's few waits for the page, in page_waits.js (web_build.cmake lists them).
extern "C" void purnakka_page_take_record(const char* path);
extern "C" void purnakka_page_give_record_back();

namespace purnakka {
namespace {

class PageLock final : public RecordLock {
 public:
  explicit PageLock(bool held) : held_(held) {}
  ~PageLock() override {
    if (held_) purnakka_page_give_record_back();
  }

 private:
  bool held_;
};

}  // namespace

std::unique_ptr<RecordLock> RecordLock::Take(const std::string& recordPath, std::string&) {
  const bool page = purnakka_page_keeps_records() != 0;
  if (page) purnakka_page_take_record(recordPath.c_str());
  return std::make_unique<PageLock>(page);
}

}  // namespace purnakka
