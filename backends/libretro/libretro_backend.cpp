/*
 * Carries input from a libretro frontend to the game, and the game's picture and messages back.
 * Key queues presses under keysLock_ as the frontend reports them; TakeEvents empties that queue
 * and then polls the RetroPad, whose changes go through gamepad_ with the time last given to
 * SetTime. Show keeps a page and TakePicture converts it when asked, with changed_ linking the
 * two. The button and trigger tables serve both the polling and LibretroPadDescriptors, so the
 * controls read and the controls labelled stay in step.
 */
#include "backends/libretro/libretro_backend.h"

#include <optional>

#include "machine/palette.h"

namespace purnakka {
namespace {

// The RetroPad's buttons as the game controller's: the RetroPad names its face buttons by
// their places on a SNES pad (B at the bottom), the game by an Xbox pad's (A at the bottom).
struct PadButton {
  unsigned id;  // RETRO_DEVICE_ID_JOYPAD_*
  PadControl control;
};
constexpr PadButton kPadButtons[] = {
    {RETRO_DEVICE_ID_JOYPAD_B, PadControl::kA},
    {RETRO_DEVICE_ID_JOYPAD_A, PadControl::kB},
    {RETRO_DEVICE_ID_JOYPAD_Y, PadControl::kX},
    {RETRO_DEVICE_ID_JOYPAD_X, PadControl::kY},
    {RETRO_DEVICE_ID_JOYPAD_SELECT, PadControl::kBack},
    {RETRO_DEVICE_ID_JOYPAD_START, PadControl::kStart},
    {RETRO_DEVICE_ID_JOYPAD_L3, PadControl::kLeftStickButton},
    {RETRO_DEVICE_ID_JOYPAD_R3, PadControl::kRightStickButton},
    {RETRO_DEVICE_ID_JOYPAD_L, PadControl::kLeftShoulder},
    {RETRO_DEVICE_ID_JOYPAD_R, PadControl::kRightShoulder},
    {RETRO_DEVICE_ID_JOYPAD_UP, PadControl::kDpadUp},
    {RETRO_DEVICE_ID_JOYPAD_DOWN, PadControl::kDpadDown},
    {RETRO_DEVICE_ID_JOYPAD_LEFT, PadControl::kDpadLeft},
    {RETRO_DEVICE_ID_JOYPAD_RIGHT, PadControl::kDpadRight},
};
// Bounds the loop over pad_, where place b holds the last state of kPadButtons[b]; the table must
// not outgrow that array.
constexpr int kButtons = static_cast<int>(std::size(kPadButtons));

// The RetroPad's sticks and its digital triggers, as the game controller's axes.
struct PadStick {
  unsigned index, id;  // RETRO_DEVICE_INDEX_ANALOG_*, RETRO_DEVICE_ID_ANALOG_*
  PadAxis axis;
};
constexpr PadStick kPadSticks[] = {
    {RETRO_DEVICE_INDEX_ANALOG_LEFT, RETRO_DEVICE_ID_ANALOG_X, PadAxis::kLeftX},
    {RETRO_DEVICE_INDEX_ANALOG_LEFT, RETRO_DEVICE_ID_ANALOG_Y, PadAxis::kLeftY},
    {RETRO_DEVICE_INDEX_ANALOG_RIGHT, RETRO_DEVICE_ID_ANALOG_X, PadAxis::kRightX},
    {RETRO_DEVICE_INDEX_ANALOG_RIGHT, RETRO_DEVICE_ID_ANALOG_Y, PadAxis::kRightY},
};
struct PadTrigger {
  unsigned id;
  PadAxis axis;
};
constexpr PadTrigger kPadTriggers[] = {
    {RETRO_DEVICE_ID_JOYPAD_L2, PadAxis::kLeftTrigger},
    {RETRO_DEVICE_ID_JOYPAD_R2, PadAxis::kRightTrigger},
};

// The keys the frontend names itself; all other keys come as typed text.
std::optional<std::string_view> PressForKey(unsigned code) {
  switch (code) {
    case RETROK_LEFT:
      return "left";
    case RETROK_RIGHT:
      return "right";
    case RETROK_UP:
      return "up";
    case RETROK_DOWN:
      return "down";
    // Keypad Enter is answered here, ahead of the NumLock test in Key, so it means Enter with
    // NumLock on or off.
    case RETROK_RETURN:
    case RETROK_KP_ENTER:
      return "enter";
    case RETROK_ESCAPE:
      return "escape";
    case RETROK_BACKSPACE:
      return "backspace";
    case RETROK_TAB:
      return "tab";
    case RETROK_F12:
      return "f12";
    case RETROK_LCTRL:
      return "lctrl";
    case RETROK_RCTRL:
      return "rctrl";
    case RETROK_LSHIFT:
      return "lshift";
    case RETROK_RSHIFT:
      return "rshift";
    case RETROK_LALT:
      return "lalt";
    case RETROK_RALT:
      return "ralt";
    case RETROK_INSERT:
      return "insert";
    case RETROK_DELETE:
      return "delete";
    case RETROK_HOME:
      return "home";
    case RETROK_END:
      return "end";
    case RETROK_PAGEUP:
      return "pageup";
    case RETROK_PAGEDOWN:
      return "pagedown";
    default:
      break;
  }
  static constexpr std::string_view kFunctionKeys[] = {"f1", "f2", "f3", "f4",  "f5", "f6",
                                                       "f7", "f8", "f9", "f10", "f11"};
  // Counts on consecutive codes: F3 is two past F1 and picks entry 2, "f3". F12 has been answered
  // above.
  if (code >= RETROK_F1 && code <= RETROK_F11) return kFunctionKeys[code - RETROK_F1];
  return std::nullopt;
}

// The keypad's keys, which act as their labels when NumLock is off.
std::optional<std::string_view> KeypadPress(unsigned code) {
  static constexpr std::string_view kKeypad[] = {"kp0", "kp1", "kp2", "kp3", "kp4", "kp5",
                                                 "kp6", "kp7", "kp8", "kp9", "kp."};
  // The digits and the period have consecutive codes, so the table must keep their order.
  if (code >= RETROK_KP0 && code <= RETROK_KP_PERIOD) return kKeypad[code - RETROK_KP0];
  return std::nullopt;
}

// Shift and a digit key: reported by the key, whatever the layout makes of it.
std::optional<std::string_view> ShiftedDigitPress(unsigned code) {
  static constexpr std::string_view kShifted[] = {"shift+1", "shift+2", "shift+3", "shift+4"};
  // Only 1 to 4 have shifted names; Shift with another digit goes on to the typed text in Key.
  if (code >= RETROK_1 && code <= RETROK_4) return kShifted[code - RETROK_1];
  return std::nullopt;
}

// A character as UTF-8; nothing for a control character or one past Unicode.
std::optional<std::string> Utf8(std::uint32_t c) {
  // Surrogate halves are refused too, being no characters by themselves. So is 0, which lets Key
  // treat a key without a character as one without text.
  if (c < 0x20 || c == 0x7F || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // Two bytes, the upper bits first: U+00E9 gives 0xC0 | 3 and 0x80 | 0x29, so C3 A9.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // Three bytes, split 4, 6 and 6 bits: U+20AC gives E2 82 AC.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

constexpr unsigned kNoticeFrames = 300;  // five seconds at the frontend's 60 calls a second
// Fifteen seconds at the same rate.
constexpr unsigned kErrorFrames = 900;

}  // namespace

LibretroBackend::LibretroBackend(const LibretroFrontend& frontend, double startTimeOfDay,
                                 PadBindings pad)
    : frontend_(frontend), startTimeOfDay_(startTimeOfDay), gamepad_(std::move(pad)) {}

// Kept as it is: the frontend's colours are made once a call, for the picture it is handed.
void LibretroBackend::Show(const Page& page) {
  page_ = page;
  changed_ = true;
}

const std::uint32_t* LibretroBackend::TakePicture() {
  // True from the start, so the first call gives a picture even before any Show.
  if (!changed_) return nullptr;
  changed_ = false;
  for (std::size_t i = 0; i < picture_.size(); ++i) {
    const Rgb& c = kPalette[page_[i] & 0x0F];
    // Red goes highest and the unused top byte stays 0. The caller gets a pointer into picture_,
    // which the next changed page overwrites.
    picture_[i] = std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
  }
  return picture_.data();
}

void LibretroBackend::Key(bool down, unsigned keycode, std::uint32_t character,
                          std::uint16_t modifiers) {
  // Guards dropNextText_ as well as keys_, since one call may set the mark and a later one use it.
  std::lock_guard<std::mutex> hold(keysLock_);
  const auto press = [&](std::string_view name) {
    keys_.push_back({InputEvent::Kind::kPress, std::string(name), 0});
  };
  // Releases leave before the mark is touched, so letting go of a digit key does not lose it
  // before its text comes.
  if (!down) return;
  // A character alone: text typed (or the character of the key just named, which it repeats).
  if (keycode == RETROK_UNKNOWN) {
    // Shift+1 reported with character 0 has already given "shift+1"; the "!" that follows alone is
    // swallowed here, once, or the key would count twice.
    if (dropNextText_) {
      dropNextText_ = false;
    } else if (const std::optional<std::string> text = Utf8(character)) {
      press(*text);
    }
    return;
  }
  // Another key came first, so no text is owed any more; a mark left standing would swallow the
  // next text typed.
  dropNextText_ = false;
  if (const auto name = PressForKey(keycode)) {
    press(*name);
    return;
  }
  // With NumLock on, the keypad falls through to its character and types digits.
  if (!(modifiers & RETROKMOD_NUMLOCK)) {
    if (const auto name = KeypadPress(keycode)) {
      press(*name);
      return;
    }
  }
  // With Ctrl or Alt held as well, the digit is left to the character the layout gives, if there
  // is one.
  if ((modifiers & RETROKMOD_SHIFT) && !(modifiers & (RETROKMOD_CTRL | RETROKMOD_ALT))) {
    if (const auto name = ShiftedDigitPress(keycode)) {
      press(*name);
      dropNextText_ = character == 0;  // the layout's own character may follow on its own
      return;
    }
  }
  // What has no name counts by its character. Without a usable one the key gives nothing, except
  // Space, which is known by its code.
  if (const std::optional<std::string> text = Utf8(character)) {
    press(*text);
  } else if (keycode == RETROK_SPACE) {
    press(" ");
  }
}

void LibretroBackend::TakeEvents(std::vector<InputEvent>& events) {
  // Leaves before either source is read, so the queued keys and the pad's last state stay as they
  // were.
  if (replaying_) return;
  {
    // Held only while the queue is emptied: the pad's state belongs to this side alone, and the
    // frontend is not called with the lock held.
    std::lock_guard<std::mutex> hold(keysLock_);
    events.insert(events.end(), keys_.begin(), keys_.end());
    keys_.clear();
  }
  TakePadPresses(events);
}

// The RetroPad is polled: every change since the last look is a button or an axis.
void LibretroBackend::TakePadPresses(std::vector<InputEvent>& events) {
  if (!frontend_.inputState) return;
  const auto state = [&](unsigned device, unsigned index, unsigned id) {
    return frontend_.inputState(0, device, index, id);
  };
  for (int b = 0; b < kButtons; ++b) {
    // Reduced to 0 or 1 before comparing, so only a real press or release differs from pad_. That
    // starts at 0, so a button held at the first poll counts as a press.
    const std::int16_t down = state(RETRO_DEVICE_JOYPAD, 0, kPadButtons[b].id) != 0;
    if (down != pad_[b]) gamepad_.Button(0, kPadButtons[b].control, down != 0, now_, events);
    pad_[b] = down;
  }
  // Axes are passed on at every poll, changed or not. Full deflection is 32767, which gives 1.0;
  // the lowest value, -32768, comes out a hair below -1.
  for (const PadStick& stick : kPadSticks)
    gamepad_.Axis(0, stick.axis, state(RETRO_DEVICE_ANALOG, stick.index, stick.id) / 32767.0);
  for (const PadTrigger& trigger : kPadTriggers)
    gamepad_.Axis(0, trigger.axis, state(RETRO_DEVICE_JOYPAD, 0, trigger.id) != 0 ? 1.0 : 0.0);
  // Comes after every axis: Axis is given neither the time nor the list of events, and Settle gets
  // both.
  gamepad_.Settle(now_, events);
}

void LibretroBackend::Say(std::string_view message, unsigned frames) {
  if (replaying_ || !frontend_.environment) return;
  // A string_view need not end in a zero byte, which the frontend's C string must; the copy lives
  // until the call is over.
  const std::string text(message);
  retro_message shown{text.c_str(), frames};
  frontend_.environment(RETRO_ENVIRONMENT_SET_MESSAGE, &shown);
}

void LibretroBackend::Notify(std::string_view message) {
  Say(message, kNoticeFrames);
}

bool LibretroBackend::ShowMessage(Message kind, std::string_view message) {
  // False whatever the kind, for the message only stays up for its frames and nothing here waits
  // for an answer.
  Say(message, kind == Message::kError ? kErrorFrames : kNoticeFrames);
  return false;
}

LibretroPadDescriptors::LibretroPadDescriptors(const PadBindings& pad) {
  // The action's own words up to its first ';', with a capital.
  const auto words = [](GameAction action) {
    std::string_view meaning = InfoOf(action).meaning;
    // Without a ';' find gives npos and substr takes the whole text.
    std::string text(meaning.substr(0, meaning.find(';')));
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] += 'A' - 'a';
    return text;
  };
  struct Row {
    unsigned device, index, id;
    std::string text;
  };
  std::vector<Row> rows;
  for (const PadButton& button : kPadButtons) {
    if (const auto action = pad.ActionOf(button.control))
      rows.push_back({RETRO_DEVICE_JOYPAD, 0, button.id, words(*action)});
  }
  for (const PadTrigger& trigger : kPadTriggers) {
    // Polling treats the triggers as axes, but the bindings know them as controls, so the axis is
    // turned into its control here.
    const PadControl control = trigger.axis == PadAxis::kLeftTrigger ? PadControl::kLeftTrigger
                                                                     : PadControl::kRightTrigger;
    if (const auto action = pad.ActionOf(control))
      rows.push_back({RETRO_DEVICE_JOYPAD, 0, trigger.id, words(*action)});
  }
  // A stick's axis is named by the actions of its two ends.
  struct StickAxis {
    unsigned index, id;
    PadControl low, high;
  };
  constexpr StickAxis kAxes[] = {
      {RETRO_DEVICE_INDEX_ANALOG_LEFT, RETRO_DEVICE_ID_ANALOG_X, PadControl::kLeftStickLeft,
       PadControl::kLeftStickRight},
      {RETRO_DEVICE_INDEX_ANALOG_LEFT, RETRO_DEVICE_ID_ANALOG_Y, PadControl::kLeftStickUp,
       PadControl::kLeftStickDown},
      {RETRO_DEVICE_INDEX_ANALOG_RIGHT, RETRO_DEVICE_ID_ANALOG_X, PadControl::kRightStickLeft,
       PadControl::kRightStickRight},
      {RETRO_DEVICE_INDEX_ANALOG_RIGHT, RETRO_DEVICE_ID_ANALOG_Y, PadControl::kRightStickUp,
       PadControl::kRightStickDown},
  };
  for (const StickAxis& axis : kAxes) {
    const auto low = pad.ActionOf(axis.low), high = pad.ActionOf(axis.high);
    // With one end bound the text is that action alone, with both it is "low / high", and with
    // neither the axis gets no row.
    if (!low && !high) continue;
    std::string text = low ? words(*low) : std::string();
    if (high) text += (text.empty() ? "" : " / ") + words(*high);
    rows.push_back({RETRO_DEVICE_ANALOG, axis.index, axis.id, text});
  }
  // The descriptors point into these strings, so the vector must not grow while they are made:
  // moving a short string can move its characters. For the same reason texts_ must stay unchanged
  // as long as descriptors_ is in use.
  texts_.reserve(rows.size());
  for (Row& row : rows) {
    texts_.push_back(std::move(row.text));
    descriptors_.push_back({0, row.device, row.index, row.id, texts_.back().c_str()});
  }
  descriptors_.push_back({0, 0, 0, 0, nullptr});
}

}  // namespace purnakka
