#pragma once

#include <deque>
#include <initializer_list>
#include <memory>
#include <string>

#include "game/game.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "platform/random.h"

namespace purnakka::testing {

// Numbers handed out in a fixed order, with a count of how many the code under test drew.
// When the script runs out it hands out `fallback`.
class ScriptedRandom final : public RandomSource {
 public:
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<float> values) : values_(values) {}
  void Add(float value) { values_.push_back(value); }
  void SetFallback(float value) { fallback_ = value; }
  float Next() override {
    ++draws_;
    if (values_.empty()) return fallback_;
    const float v = values_.front();
    values_.pop_front();
    return v;
  }
  int draws() const { return draws_; }
  std::size_t left() const { return values_.size(); }

 private:
  std::deque<float> values_;
  float fallback_ = 0.5f;
  int draws_ = 0;
};

// A headless machine and a game on it, for tests that call one routine and read fields.
struct TestGame {
  explicit TestGame(PlatformSettings settings = {}, double startTimeOfDay = 12 * 3600.0)
      : backend(startTimeOfDay), platform(backend, std::move(settings)), game(platform) {
    game.state.degToRad = 0.01745f;
  }

  PcDisplay& screen() { return platform.display(); }
  GameState& state() { return game.state; }
  // Colour of a pixel of the drawing page.
  int Pixel(int x, int y) { return screen().page(screen().drawPage())[y * kScreenWidth + x]; }
  // Pixels of the drawing page that are not 0.
  int PaintedPixels() {
    int n = 0;
    for (auto p : screen().page(screen().drawPage()))
      n += p != 0;
    return n;
  }

  HeadlessBackend backend;
  Platform platform;
  Game game;
};

}  // namespace purnakka::testing
