#pragma once

#include <SDL.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/page_scaler.h"

namespace purnakka {

struct WindowSettings {
  int scale = 3;  // window size: scale x (320 x 240), or scale x (320 x 200) unstretched
  bool fullscreen = false;
  bool keepAspect = true;  // show the 200 lines at the 4:3 shape a CRT gave them
};

// The game in an SDL2 window: the page scaled up crisply, the keyboard, real time.
class SdlBackend final : public Backend {
 public:
  // Nothing, with the reason in `error`, when no window can be opened.
  static std::unique_ptr<SdlBackend> Open(const WindowSettings& settings, std::string& error);
  ~SdlBackend() override;

  void Show(const Page& page) override;
  double Now() override;
  void SleepUntil(double time) override;
  void TakeEvents(std::vector<InputEvent>& events) override;
  bool HasLiveKeyboard() const override { return true; }
  double StartTimeOfDay() override;
  // Shown in the window's title for two seconds.
  void Notify(std::string_view message) override;

 private:
  explicit SdlBackend(const WindowSettings& settings);
  bool Init(std::string& error);
  // Draws the page into the window; `force` after the window changed, else only when the page did.
  void Render(bool force);
  void KeyDown(const SDL_KeyboardEvent& key, std::vector<InputEvent>& events);

  WindowSettings settings_;
  SDL_Window* window_ = nullptr;
  // The picture is scaled in software into a surface of the window's size: one predictable path
  // that costs little and needs no graphics driver.
  SDL_Surface* canvas_ = nullptr;
  std::unique_ptr<PageScaler> scaler_;
  int scaledWidth_ = 0, scaledHeight_ = 0;
  Page shown_{};
  Page drawn_{};
  bool everDrawn_ = false;
  bool dropNextText_ = false;
  double noticeUntil_ = 0;  // when the title returns to the game's name; 0: it has
  std::chrono::steady_clock::time_point start_;
};

}  // namespace purnakka
