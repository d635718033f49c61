#pragma once

#include <exception>
#include <optional>
#include <utility>

#include "machine/coroutine.h"

namespace purnakka {

// A routine of the game that may wait (for the retrace, a key, a typed line): a coroutine that
// its caller co_awaits. It starts when awaited; one that ends without waiting goes on in its
// caller at once, and one that waited resumes its caller when it ends. So a chain of them is one
// call stack that a wait anywhere in it suspends whole, back to whoever resumed it (the host's
// step), and the machine's stack never holds more than the chain. (No symmetric transfer: that
// needs tail calls, which the browser's WebAssembly may not have.) A routine whose wait never
// ends (the program's end) is simply never resumed: destroying the outermost task frees the
// whole chain.
template <typename T = void>
class [[nodiscard]] Task;

namespace task_detail {

// Resumes a routine from outside it. Out of line on purpose: a resume at the end of a suspend is
// otherwise made a guaranteed tail call, which WebAssembly without its tail-call extension
// cannot make.
void Resume(co::coroutine_handle<> routine);

template <typename Promise>
struct FinalAwaiter {
  bool await_ready() noexcept { return false; }
  void await_suspend(co::coroutine_handle<Promise> done) noexcept {
    // A routine that ended while its caller started it goes on there (Task::await_suspend); one
    // that waited on the way takes its caller up again. The caller may free this routine, so
    // nothing of it is touched after.
    co::coroutine_handle<> caller = done.promise().caller;
    if (caller && !done.promise().starting) Resume(caller);
  }
  void await_resume() noexcept {}
};

struct PromiseBase {
  co::coroutine_handle<> caller;
  bool starting = false;  // being run by its caller's co_await, up to its first wait
  std::exception_ptr failure;
  co::suspend_always initial_suspend() noexcept { return {}; }
  void unhandled_exception() { failure = std::current_exception(); }
  void RethrowIfFailed() {
    if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
  }
};

template <typename T>
struct Promise : PromiseBase {
  std::optional<T> value;
  Task<T> get_return_object();
  FinalAwaiter<Promise> final_suspend() noexcept { return {}; }
  template <typename U>
  void return_value(U&& result) {
    value.emplace(std::forward<U>(result));
  }
  T Take() {
    RethrowIfFailed();
    return std::move(*value);
  }
};

template <>
struct Promise<void> : PromiseBase {
  Task<void> get_return_object();
  FinalAwaiter<Promise> final_suspend() noexcept { return {}; }
  void return_void() {}
  void Take() { RethrowIfFailed(); }
};

}  // namespace task_detail

template <typename T>
class [[nodiscard]] Task {
 public:
  using promise_type = task_detail::Promise<T>;
  using Handle = co::coroutine_handle<promise_type>;

  explicit Task(Handle handle) : handle_(handle) {}
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() {
    if (handle_) handle_.destroy();
  }

  // Awaited by the calling routine: runs until its first wait, and the caller waits with it, or
  // to its end, and the caller goes on.
  bool await_ready() const noexcept { return false; }
  bool await_suspend(co::coroutine_handle<> caller) {
    promise_type& promise = handle_.promise();
    promise.caller = caller;
    promise.starting = true;
    handle_.resume();
    promise.starting = false;
    return !handle_.done();
  }
  T await_resume() { return handle_.promise().Take(); }

  // For the outermost task, which nobody awaits: its handle starts it (and resumes it, which
  // the waits do for it otherwise), and once done it gives its result (or throws what it threw).
  Handle handle() const { return handle_; }
  bool done() const { return handle_.done(); }
  T Result() { return handle_.promise().Take(); }

 private:
  Handle handle_;
};

namespace task_detail {

template <typename T>
Task<T> Promise<T>::get_return_object() {
  return Task<T>(co::coroutine_handle<Promise>::from_promise(*this));
}

inline Task<void> Promise<void>::get_return_object() {
  return Task<void>(co::coroutine_handle<Promise>::from_promise(*this));
}

}  // namespace task_detail

}  // namespace purnakka
