#pragma once

#include <deque>
#include <string>

namespace purnakka {

// The keyboard's type-ahead buffer: keys wait here in arrival order until the game reads them.
// Like the PC's, it holds a limited number of keys; keys beyond that are dropped.
class KeyBuffer {
 public:
  static constexpr std::size_t kCapacity = 15;

  // A key is one character, or character 0 and a scan-code character for an extended key.
  // Gives false when the buffer is full and the key is dropped.
  bool Push(std::string key);
  // The oldest key, or an empty text when none is waiting.
  std::string Pop();
  bool empty() const { return keys_.empty(); }
  bool full() const { return keys_.size() >= kCapacity; }
  std::size_t size() const { return keys_.size(); }
  void Clear() { keys_.clear(); }

 private:
  std::deque<std::string> keys_;
};

}  // namespace purnakka
