#include "backends/local_time.h"

#include <chrono>
#include <ctime>

namespace purnakka {

double LocalTimeOfDay() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // Once, at the start, from the one thread that reads the time.
  const std::tm local = *std::localtime(&seconds);
  const double fraction =
      std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(seconds)).count();
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

}  // namespace purnakka
