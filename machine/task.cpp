/*
 * Resumes a suspended coroutine through an ordinary call, which returns here at its next
 * suspension.
 */
#include "machine/task.h"

namespace purnakka::task_detail {

void Resume(co::coroutine_handle<> routine) {
  routine.resume();
}

}  // namespace purnakka::task_detail
