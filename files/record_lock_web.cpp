// The record's lock in the browser: the page's own lock across its tabs (page_lock.js), with
// the stored folder read again from IndexedDB under it, so that the record the game reads once
// the lock is held is what any tab stored last; the release stores the folder before another tab
// may take the lock. The browser gives the lock when it can: the game waits for it a step at a
// time (Held). Without a page (the node builds of the tests) one process is all there is.
#include <emscripten.h>

#include "files/record_lock.h"

// clang-format off
EM_JS(int, purnakka_page_keeps_records, (), {
  return typeof purnakkaPage !== 'undefined' ? 1 : 0;
});
EM_JS(void, purnakka_page_take_record, (const char* path), {
  purnakkaPage.takeRecord(UTF8ToString(path));
});
EM_JS(int, purnakka_page_record_held, (), {
  return purnakkaPage.recordHeld() ? 1 : 0;
});
EM_JS(void, purnakka_page_give_record_back, (), {
  purnakkaPage.giveRecordBack();
});
// clang-format on

namespace purnakka {
namespace {

class PageLock final : public RecordLock {
 public:
  explicit PageLock(bool page) : page_(page) {}
  ~PageLock() override {
    if (page_) purnakka_page_give_record_back();
  }
  bool Held() const override { return !page_ || purnakka_page_record_held() != 0; }

 private:
  bool page_;
};

}  // namespace

std::unique_ptr<RecordLock> RecordLock::Take(const std::string& recordPath, std::string&) {
  const bool page = purnakka_page_keeps_records() != 0;
  if (page) purnakka_page_take_record(recordPath.c_str());
  return std::make_unique<PageLock>(page);
}

}  // namespace purnakka
