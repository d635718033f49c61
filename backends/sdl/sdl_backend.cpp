#include "backends/sdl/sdl_backend.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <thread>

#include "backends/local_time.h"
#include "backends/page_scaler.h"
#include "backends/sdl/sdl_events.h"
#include "backends/window_size.h"
#include "files/message_text.h"
#include "host_input/key_table.h"
#include "machine/palette.h"

namespace purnakka {
namespace {

// The game in an SDL2 window: the page scaled up crisply, the keyboard, real time.
class SdlBackend final : public Backend {
 public:
  explicit SdlBackend(const WindowSettings& settings);
  ~SdlBackend() override;
  // False, with the reason in `error`, when no window can be opened.
  bool Init(std::string& error);

  void Show(const Page& page) override;
  double Now() override;
  void SleepUntil(double time) override;
  void TakeEvents(std::vector<InputEvent>& events) override;
  bool HasLiveKeyboard() const override { return true; }
  double StartTimeOfDay() override;
  // Shown in the window's title for two seconds.
  void Notify(std::string_view message) override;
  bool ShowMessage(Message kind, std::string_view message) override;
  std::optional<WindowShape> Shape() const override;

 private:
  // Draws the page into the window; `force` after the window changed, else only when the page did.
  void Render(bool force);
  void SetIcon();

  WindowSettings settings_;
  SdlEvents events_;  // the keyboard and the game controllers
  SDL_Window* window_ = nullptr;
  // The picture is scaled in software into a surface of the window's size: one predictable path
  // that costs little and needs no graphics driver.
  SDL_Surface* canvas_ = nullptr;
  std::unique_ptr<PageScaler> scaler_;
  int scaledWidth_ = 0, scaledHeight_ = 0;
  Page shown_{};
  Page drawn_{};
  bool everDrawn_ = false;
  double noticeUntil_ = 0;  // when the title returns to the game's name; 0: it has
  WindowSize windowed_;     // the window's size when it is not in full screen
  std::chrono::steady_clock::time_point start_;
};

constexpr int kShownHeightWithAspect = 240;
constexpr const char* kTitle = "Purnakka";
// The window's class, by which docks and task bars find its desktop entry (StartupWMClass).
constexpr const char* kWindowClass = "purnakka";
constexpr double kNoticeSeconds = 2;

// Why SDL opened no window, in its own words.
std::string WindowRefused() {
  return std::string("cannot open a window: ") + SDL_GetError();
}

// Where X11 or Wayland is the screen, the environment names it.
bool HasDisplay() {
#if defined(__unix__) && !defined(__APPLE__) && !defined(__EMSCRIPTEN__)
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
#else
  return true;
#endif
}

// Each paragraph of a message starts with a capital letter in a dialog, as a sentence does; on
// standard error the same words follow "purnakka: " in small letters.
std::string Capitalised(std::string_view message) {
  std::string text(message);
  for (std::size_t at = 0;;) {
    if (at < text.size() && text[at] >= 'a' && text[at] <= 'z')
      text[at] = static_cast<char>(text[at] - 'a' + 'A');
    at = text.find("\n\n", at);
    if (at == std::string::npos) break;
    at += 2;
  }
  return text;
}

// A long line broken at spaces, so that a dialog with a path and advice in it stays narrow.
// Windows breaks the lines of its message boxes itself: broken here too, they would come out
// broken twice.
std::string Wrapped(std::string_view message) {
#ifdef _WIN32
  return std::string(message);
#else
  std::string text = WrappedText(message, 72);
  text.pop_back();  // the last line's newline
  return text;
#endif
}

// A dialog over the window, or alone when there is none yet; false when none can be shown.
bool ShowDialog(Backend::Message kind, std::string_view message, SDL_Window* window) {
  if (!HasDisplay()) return false;
  const bool error = kind == Backend::Message::kError;
  const std::string text = Wrapped(Capitalised(message));
  return SDL_ShowSimpleMessageBox(error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION,
                                  error ? "Purnakka: error" : "Purnakka: notice", text.c_str(),
                                  window) == 0;
}

}  // namespace

bool ShowDialogWithoutWindow(Backend::Message kind, const std::string& message) {
  return ShowDialog(kind, message, nullptr);
}

SdlBackend::SdlBackend(const WindowSettings& settings)
    : settings_(settings), events_(settings.pad), start_(std::chrono::steady_clock::now()) {}

std::unique_ptr<Backend> OpenSdlBackend(const WindowSettings& settings, std::string& error) {
  auto backend = std::make_unique<SdlBackend>(settings);
  if (!backend->Init(error)) return nullptr;
  return backend;
}

bool SdlBackend::Init(std::string& error) {
  // Without a screen SDL falls back to a driver that shows nothing, and the game would run
  // unseen for ever.
  constexpr const char* kUseHeadless = "; --headless runs the game without a screen";
  if (!HasDisplay()) {
    error = std::string("no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset)") +
            kUseHeadless;
    return false;
  }
  // The picture is already scaled; the window's own shared-memory surface shows it for next to
  // no processor time, where a texture behind the surface would go through a software GL.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  // SDL takes the class from these, on X11 and on Wayland; one the player set stays.
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", kWindowClass, 0);
  SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", kWindowClass, 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = WindowRefused();
    return false;
  }
  const char* current = SDL_GetCurrentVideoDriver();
  if (const std::string driver = current ? current : "";
      driver == "offscreen" || driver == "dummy") {
    error = "the video driver \"" + driver + "\" shows no window" + kUseHeadless;
    return false;
  }
  const int height = settings_.keepAspect ? kShownHeightWithAspect : kScreenHeight;
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (settings_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const bool sized = settings_.width > 0 && settings_.height > 0;
  WindowSize size = sized ? WindowSize{settings_.width, settings_.height}
                          : WindowSize{kScreenWidth * settings_.scale, height * settings_.scale};
  // A scale too large for the display gives the largest window of the same shape that fits.
  if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    size = sized ? KeepWithin(size, {usable.w, usable.h}, {kScreenWidth, height})
                 : FitWindowSize(size, {usable.w, usable.h}, {kScreenWidth, height});
  }
  windowed_ = size;
  window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                             size.height, flags);
  if (!window_) {
    error = WindowRefused();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, kScreenWidth, height);
  SetIcon();
  // Without controller support the keyboard still plays; the controllers already plugged in
  // arrive as added devices with the first events.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "purnakka: no game controllers: %s\n", SDL_GetError());
  }
  scaler_ = std::make_unique<PageScaler>(16, 8, 0, 0xFF000000u);
  SDL_StartTextInput();
  Render(true);
  return true;
}

void SdlBackend::SetIcon() {
  const int side = settings_.iconSize;
  if (side <= 0 || settings_.icon.size() != static_cast<std::size_t>(side) * side) return;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!icon) return;  // the window goes without: no reason to stop the game
  for (int y = 0; y < side; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(icon->pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * icon->pitch);
    for (int x = 0; x < side; ++x) {
      const std::uint8_t index = settings_.icon[static_cast<std::size_t>(y) * side + x];
      if (index >= kPalette.size()) {
        row[x] = 0;  // clear
        continue;
      }
      const Rgb& c = kPalette[index];
      row[x] = 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
    }
  }
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

SdlBackend::~SdlBackend() {
  events_.Close();
  if (canvas_) SDL_FreeSurface(canvas_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlBackend::Show(const Page& page) {
  shown_ = page;
  Render(false);
}

void SdlBackend::Render(bool force) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return;
  if (!force && everDrawn_ && drawn_ == shown_) return;  // nothing new to show
  // The usual window format takes the picture directly; any other gets it through a canvas.
  const bool direct = surface->format->format == SDL_PIXELFORMAT_RGB888 ||
                      surface->format->format == SDL_PIXELFORMAT_ARGB8888;
  SDL_Surface* target = surface;
  if (!direct) {
    if (!canvas_ || canvas_->w != surface->w || canvas_->h != surface->h) {
      if (canvas_) SDL_FreeSurface(canvas_);
      canvas_ =
          SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_ARGB8888);
      if (!canvas_) return;
    }
    target = canvas_;
  }
  if (force || target->w != scaledWidth_ || target->h != scaledHeight_) {
    scaler_->Resize(target->w, target->h, settings_.keepAspect);
    scaledWidth_ = target->w;
    scaledHeight_ = target->h;
  }
  if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
  const PageScaler::Rows rows =
      scaler_->Scale(shown_, static_cast<std::uint32_t*>(target->pixels), target->pitch);
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  if (rows.last >= rows.first) {
    // Only the band of rows that changed goes to the screen.
    SDL_Rect band{0, rows.first, target->w, rows.last - rows.first + 1};
    if (!direct) SDL_BlitSurface(canvas_, &band, surface, &band);
    SDL_UpdateWindowSurfaceRects(window_, &band, 1);
  }
  drawn_ = shown_;
  everDrawn_ = true;
}

double SdlBackend::Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void SdlBackend::SleepUntil(double time) {
  const auto wake = start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                 std::chrono::duration<double>(time));
  std::this_thread::sleep_until(wake);
}

double SdlBackend::StartTimeOfDay() {
  return LocalTimeOfDay();
}

void SdlBackend::Notify(std::string_view message) {
  const std::string title = std::string(kTitle) + " - " + std::string(message);
  SDL_SetWindowTitle(window_, title.c_str());
  noticeUntil_ = Now() + kNoticeSeconds;
}

bool SdlBackend::ShowMessage(Message kind, std::string_view message) {
  // A dialog may open behind a full-screen window, where nobody sees it.
  SDL_SetWindowFullscreen(window_, 0);
  return ShowDialog(kind, message, window_);
}

void SdlBackend::TakeEvents(std::vector<InputEvent>& events) {
  if (noticeUntil_ != 0 && Now() >= noticeUntil_) {
    SDL_SetWindowTitle(window_, kTitle);
    noticeUntil_ = 0;
  }
  const SdlEvents::ForTheWindow asked = events_.Take(Now(), events);
  // The player went to another window: the game pauses, as P does, where the platform sees fit
  // (only in play, never in the pause); the P goes into a recording like a key typed.
  if (asked.focusLost && settings_.pauseWhenAway)
    events.push_back({InputEvent::Kind::kPress, std::string(kPressAway), 0});
  if (asked.switchFullScreen) {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  if (asked.resized && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP))
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
  if (asked.redraw) Render(true);
}

std::optional<WindowShape> SdlBackend::Shape() const {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  return WindowShape{windowed_.width, windowed_.height, full};
}

}  // namespace purnakka
