#include "backends/web/web_backend.h"

#include <emscripten.h>

#include <array>
#include <cstdlib>
#include <string_view>

#include "backends/page_changes.h"
#include "host_input/gamepad_keys.h"
#include "machine/palette.h"

// The page's side lives in page.js (window.purnakkaPage); these are its entries.
// clang-format off
EM_JS(void, purnakka_page_open, (const std::uint8_t* palette, int keepAspect), {
  purnakkaPage.open(HEAPU8.slice(palette, palette + 48), keepAspect !== 0);
});
EM_JS(void, purnakka_page_show, (const std::uint8_t* page, int first, int count), {
  purnakkaPage.show(HEAPU8.subarray(page, page + 64000), first, count);
});
EM_JS(char*, purnakka_page_take_presses, (), {
  const presses = purnakkaPage.takePresses();
  if (presses === "") return 0;
  const size = lengthBytesUTF8(presses) + 1;
  const text = _malloc(size);
  stringToUTF8(presses, text, size);
  return text;
});
EM_JS(char*, purnakka_page_keep_picture, (const std::uint8_t* page), {
  const name = purnakkaPage.keepPicture(HEAPU8.slice(page, page + 64000));
  const size = lengthBytesUTF8(name) + 1;
  const text = _malloc(size);
  stringToUTF8(name, text, size);
  return text;
});
EM_JS(void, purnakka_page_notify, (const char* message), {
  purnakkaPage.notify(UTF8ToString(message));
});
EM_JS(void, purnakka_page_typing, (int typing), {
  purnakkaPage.typing(typing !== 0);
});
EM_JS(void, purnakka_page_in_play, (int inPlay), {
  purnakkaPage.inPlay(inPlay !== 0);
});
EM_JS(void, purnakka_page_paused, (int paused), {
  purnakkaPage.paused(paused !== 0);
});
EM_JS(void, purnakka_page_read_pads, (double* state, int pads, int values), {
  purnakkaPage.readPads(HEAPF64.subarray(state >> 3, (state >> 3) + pads * values), pads);
});
EM_JS(double, purnakka_page_time_of_day, (), {
  const now = new Date();
  return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds() +
         now.getMilliseconds() / 1000;
});
// clang-format on

namespace purnakka {
namespace {

// The browser's game pads in the standard layout, as page_pads.js reads them: for each pad whether
// it is there, then its buttons and axes in this order.
constexpr int kPads = 4;
constexpr std::array<PadControl, 11> kPadControls = {
    PadControl::kA,
    PadControl::kX,
    PadControl::kY,
    PadControl::kLeftShoulder,
    PadControl::kRightShoulder,
    PadControl::kStart,
    PadControl::kBack,
    PadControl::kDpadLeft,
    PadControl::kDpadRight,
    PadControl::kDpadUp,
    PadControl::kDpadDown,
};
constexpr std::array<PadAxis, 3> kPadAxes = {PadAxis::kLeftX, PadAxis::kLeftY,
                                             PadAxis::kRightTrigger};
constexpr int kPadValues = 1 + kPadControls.size() + kPadAxes.size();

class WebBackend final : public Backend {
 public:
  explicit WebBackend(const WindowSettings& settings)
      : start_(emscripten_get_now() / 1000), keys_(settings.pad) {
    std::uint8_t palette[48];
    for (std::size_t i = 0; i < kPalette.size(); ++i) {
      palette[3 * i] = kPalette[i].r;
      palette[3 * i + 1] = kPalette[i].g;
      palette[3 * i + 2] = kPalette[i].b;
    }
    purnakka_page_open(palette, settings.keepAspect ? 1 : 0);
  }

  // Only the band of rows that changed is drawn again: a picture that stands still costs the
  // browser nothing, as in the window.
  void Show(const Page& page) override {
    bool changed[kScreenHeight];
    const PageChanges::Band band = changes_.Take(page, changed);
    purnakka_page_show(page.data(), band.first, band.last - band.first + 1);
  }

  double Now() override { return emscripten_get_now() / 1000 - start_; }

  // The browser's frames pace the page's steps (app/window_choice_page.cpp); the page never
  // sleeps.
  void SleepUntil(double) override {}

  void TakeEvents(std::vector<InputEvent>& events) override {
    char* presses = purnakka_page_take_presses();
    if (presses) {
      // One press a line, in the neutral names.
      std::string_view rest(presses);
      while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        events.push_back({InputEvent::Kind::kPress, std::string(rest.substr(0, end)), 0});
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
      }
      std::free(presses);
    }
    TakePadPresses(events);
  }

  bool HasLiveKeyboard() const override { return true; }

  double StartTimeOfDay() override { return purnakka_page_time_of_day(); }

  bool KeepPicture(const Page& page, std::string& where, std::string&) override {
    char* name = purnakka_page_keep_picture(page.data());
    where = name;
    std::free(name);
    return true;
  }

  void Notify(std::string_view message) override {
    purnakka_page_notify(std::string(message).c_str());
  }

  void TypingLine(bool typing) override { purnakka_page_typing(typing ? 1 : 0); }

  void InPlay(bool inPlay) override { purnakka_page_in_play(inPlay ? 1 : 0); }

  void Paused(bool paused) override { purnakka_page_paused(paused ? 1 : 0); }

 private:
  // The pads are polled, not announced: every change since the last look is a button or axis
  // event. A pad that goes away is forgotten, held keys and all.
  void TakePadPresses(std::vector<InputEvent>& events) {
    std::array<double, kPads * kPadValues> state{};
    purnakka_page_read_pads(state.data(), kPads, kPadValues);
    const double now = Now();
    for (int i = 0; i < kPads; ++i) {
      const double* polled = state.data() + i * kPadValues;
      std::array<double, kPadValues>& last = pads_[i];
      if (polled[0] == 0) {
        if (last[0] != 0) {
          keys_.Unplug(i);
          last = {};
        }
        continue;
      }
      for (std::size_t b = 0; b < kPadControls.size(); ++b) {
        const double value = polled[1 + b];
        if (value != last[1 + b]) keys_.Button(i, kPadControls[b], value != 0, now, events);
      }
      for (std::size_t a = 0; a < kPadAxes.size(); ++a)
        keys_.Axis(i, kPadAxes[a], polled[1 + kPadControls.size() + a]);
      std::copy(polled, polled + kPadValues, last.begin());
    }
    keys_.Settle(now, events);
  }

  double start_;
  PageChanges changes_;  // the rows changed since the page last drawn on the canvas
  std::array<std::array<double, kPadValues>, kPads> pads_{};  // each pad's last state
  GamepadKeys keys_;                                          // all of them as one input
};

}  // namespace

std::unique_ptr<Backend> OpenWebBackend(const WindowSettings& settings, std::string&) {
  return std::make_unique<WebBackend>(settings);
}

}  // namespace purnakka
