#pragma once

// C++20 coroutines, from the header the standard library has: <coroutine>, or in the browser
// build's older libc++ only <experimental/coroutine>, which holds the same names.
#if __has_include(<coroutine>)
#include <coroutine>
namespace purnakka::co {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace purnakka::co
#else
#include <experimental/coroutine>
namespace purnakka::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace purnakka::co
#endif
