#pragma once

namespace purnakka {

// Seconds since midnight, local time, now: where a live run's clock starts.
double LocalTimeOfDay();

}  // namespace purnakka
