// The record's lock in the browser. For now the hold is had at once: one page runs one copy.
// The page's lock across tabs (and reading the stored record again under it) goes here.
#include "files/record_lock.h"

namespace purnakka {
namespace {

class PageLock final : public RecordLock {};

}  // namespace

std::unique_ptr<RecordLock> RecordLock::Take(const std::string&, std::string&) {
  return std::make_unique<PageLock>();
}

}  // namespace purnakka
