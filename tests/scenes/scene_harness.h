#pragma once

#include <functional>
#include <string_view>

#include "game/game.h"
#include "graphics/graphics_atlas.h"
#include "platform/backend.h"
#include "platform/pc_display.h"
#include "platform/platform.h"

namespace purnakka::testing {

// A headless machine that lets a test look at every presented frame as it comes into view,
// with the game state as that frame left it.
class WatchingBackend final : public Backend {
 public:
  std::function<void(const Page&)> onShow;

  void Show(const Page& page) override {
    if (onShow) onShow(page);
  }
  double Now() override { return now_; }
  void SleepUntil(double time) override {
    if (time > now_) now_ = time;
  }
  void TakeEvents(std::vector<InputEvent>&) override {}
  bool HasLiveKeyboard() const override { return false; }
  double StartTimeOfDay() override { return 12 * 3600.0; }

 private:
  double now_ = 0;
};

// A game as start-up leaves it for the cut-scenes: drawing on page 1 while page 0 is shown,
// and an atlas of transparent pictures that a test paints into where it wants to see one.
struct SceneGame {
  SceneGame() : platform(backend), game(platform) {
    game.state.degToRad = 0.01745f;
    game.state.graphicsAtlas.fill(kTransparent);
    platform.SelectPage(1, 0);
  }

  GameState& state() { return game.state; }
  PcDisplay& screen() { return platform.display(); }
  const Page& drawn() { return screen().page(screen().drawPage()); }
  // Calls `watch` with each frame as it is presented; the frame's number is framesPresented().
  void Watch(std::function<void(const Page&)> watch) { backend.onShow = std::move(watch); }
  void Keys(std::initializer_list<const char*> keys) {
    for (const char* key : keys)
      platform.PushKey(key);
  }

  // An intro at this place of the game, with colour 7 in force: frame 1 is presented (its key
  // is dropped), and the space of frame 2 ends the screen, leaving frame 2 drawn.
  void TwoIntroFramesAt(float episode, float level, float score) {
    state().episode = episode;
    state().level = level;
    state().score = score;
    screen().SetColour(7);
    Keys({"a", " "});
  }
  // Fills one picture of the atlas with one colour.
  void PaintPicture(int offset, int cells, int colour) {
    for (int i = 0; i < cells; ++i)
      game.state.graphicsAtlas[offset + i] = colour;
  }

  WatchingBackend backend;
  Platform platform;
  Game game;
};

inline int PixelOf(const Page& page, int x, int y) {
  return page[y * kScreenWidth + x];
}

// True when the text cells from (row, column) on hold exactly what the display writes there
// for this text in this colour.
inline bool ShowsText(const Page& page, int row, int column, std::string_view text, int colour) {
  PcDisplay expected;
  expected.SetColour(colour);
  expected.Locate(row, column);
  expected.Print(text);
  const Page& want = expected.page(0);
  const int top = (row - 1) * 8;
  const int left = (column - 1) * 8;
  for (int y = top; y < top + 8; ++y) {
    for (int x = left; x < left + 8 * static_cast<int>(text.size()); ++x) {
      if (PixelOf(page, x, y) != PixelOf(want, x, y)) return false;
    }
  }
  return true;
}

// How many pixels of these text rows (counted from 1) have the colour.
inline int PixelsInRows(const Page& page, int firstRow, int lastRow, int colour) {
  int n = 0;
  for (int y = (firstRow - 1) * 8; y < lastRow * 8; ++y) {
    for (int x = 0; x < kScreenWidth; ++x)
      n += PixelOf(page, x, y) == colour;
  }
  return n;
}

}  // namespace purnakka::testing
