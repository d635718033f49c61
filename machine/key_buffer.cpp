/*
 * Refuses empty keys as well as surplus ones, since an empty text from Pop means nothing waits.
 */
#include "machine/key_buffer.h"

namespace purnakka {

bool KeyBuffer::Push(std::string key) {
  if (key.empty() || full()) return false;
  keys_.push_back(std::move(key));
  return true;
}

std::string KeyBuffer::Pop() {
  if (keys_.empty()) return {};
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

}  // namespace purnakka
