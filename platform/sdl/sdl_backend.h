#pragma once

#include <SDL.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/backend.h"

namespace purnakka {

struct WindowSettings {
  int scale = 3;           // window size: scale x (320 x 240), or scale x (320 x 200) unstretched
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

 private:
  explicit SdlBackend(const WindowSettings& settings);
  bool Init(std::string& error);
  void Render();
  void KeyDown(const SDL_KeyboardEvent& key, std::vector<InputEvent>& events);
  void SaveScreenshot();

  WindowSettings settings_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* page_ = nullptr;      // 320 x 200, the page in colour
  SDL_Texture* upscaled_ = nullptr;  // whole-number upscale before a smooth downscale
  int upscaledWidth_ = 0, upscaledHeight_ = 0;
  Page shown_{};
  bool dropNextText_ = false;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace purnakka
