#pragma once

#include "platform/backend.h"

namespace purnakka {

// No window: pages are kept by the platform alone and time is virtual, advancing only when
// the game sleeps, so every run with the same input is the same run.
class HeadlessBackend : public Backend {
 public:
  // The virtual clock starts at this time of day (seconds since midnight).
  explicit HeadlessBackend(double startTimeOfDay = 12 * 3600.0) : startTimeOfDay_(startTimeOfDay) {}

  void Show(const Page&) override {}
  double Now() override { return now_; }
  void SleepUntil(double time) override {
    if (time > now_) now_ = time;
  }
  void TakeEvents(std::vector<InputEvent>&) override {}
  bool HasLiveKeyboard() const override { return false; }
  double StartTimeOfDay() override { return startTimeOfDay_; }

 private:
  double startTimeOfDay_;
  double now_ = 0;
};

}  // namespace purnakka
