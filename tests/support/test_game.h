#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "backends/headless/headless_backend.h"
#include "game/game.h"
#include "graphics/graphics_atlas.h"
#include "machine/pc_display.h"
#include "machine/random.h"
#include "platform/backend.h"
#include "platform/platform.h"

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

// A headless machine on a virtual clock that lets a test look at every page as it comes into
// view, with the game state as that frame left it.
class WatchingBackend final : public HeadlessBackend {
 public:
  explicit WatchingBackend(double startTimeOfDay) : HeadlessBackend(startTimeOfDay) {}
  std::function<void(const Page&)> onShow;

  void Show(const Page& page) override {
    if (onShow) onShow(page);
  }
  // What a window would show in a dialog; the run goes on as a headless one does.
  std::vector<std::string> messages;
  bool ShowMessage(Message, std::string_view message) override {
    messages.emplace_back(message);
    return false;
  }
  // Each call of Paused, in order.
  std::vector<bool> pauses;
  void Paused(bool paused) override { pauses.push_back(paused); }
};

// A headless machine and a game on it, for tests that call one routine and read fields.
struct TestGame {
  explicit TestGame(PlatformSettings settings = {}, double startTimeOfDay = 12 * 3600.0)
      : backend(startTimeOfDay), platform(backend, std::move(settings)), game(platform) {
    game.state.degToRad = 0.01745f;
  }
  ~TestGame() { platform.UseRandomSource(nullptr); }
  TestGame(const TestGame&) = delete;
  TestGame& operator=(const TestGame&) = delete;

  PcDisplay& screen() { return platform.display(); }
  GameState& state() { return game.state; }
  const Page& drawn() { return screen().page(screen().drawPage()); }
  // Colour of a pixel of the drawing page.
  int Pixel(int x, int y) { return drawn()[y * kScreenWidth + x]; }
  // Pixels of the drawing page that are not 0.
  int PaintedPixels() {
    int n = 0;
    for (auto p : drawn())
      n += p != 0;
    return n;
  }

  // The random numbers come from `random` from now on: its script, then its fallback.
  void UseScriptedRandom() { platform.UseRandomSource(&random); }
  void Script(std::initializer_list<float> values) {
    UseScriptedRandom();
    for (float v : values)
      random.Add(v);
  }
  // Every picture transparent, so only the pictures a test paints show.
  void ClearAtlas() { game.state.graphicsAtlas.fill(kTransparent); }
  // Makes `cells` atlas cells from `offset` on opaque in one colour.
  void PaintPicture(int offset, int cells, int colour) {
    for (int i = 0; i < cells; ++i)
      game.state.graphicsAtlas[offset + i] = static_cast<std::uint8_t>(colour);
  }
  void Keys(std::initializer_list<const char*> keys) {
    for (const char* key : keys)
      platform.PushKey(key);
  }
  // Calls `watch` with each page as it comes into view; its number is framesPresented().
  void Watch(std::function<void(const Page&)> watch) { backend.onShow = std::move(watch); }

  ScriptedRandom random;
  WatchingBackend backend;
  Platform platform;
  Game game;
  GameState& s = game.state;
};

// A game whose random numbers come from a script and whose pictures are all transparent except
// the cells a test paints in, so the pixels a test reads come from the routine under test.
struct ArenaGame : TestGame {
  ArenaGame() {
    UseScriptedRandom();
    ClearAtlas();
  }
};

// A game as start-up leaves it for the cut-scenes: drawing on page 1 while page 0 is shown,
// and an atlas of transparent pictures that a test paints into where it wants to see one.
struct SceneGame : TestGame {
  SceneGame() {
    ClearAtlas();
    platform.SelectPage(1, 0);
  }
  // An intro at this place of the game, with colour 7 in force: frame 1 is presented (its key
  // is dropped), and the space of frame 2 ends the screen, leaving frame 2 drawn.
  void TwoIntroFramesAt(float episode, float level, float score) {
    s.episode = episode;
    s.level = level;
    s.score = score;
    screen().SetColour(7);
    Keys({"a", " "});
  }
};

}  // namespace purnakka::testing
