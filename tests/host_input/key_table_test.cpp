/*
 * Checks the way from a named press to the key the game reads, first in DosKeyForPress alone and
 * then through a whole Platform. There a fake backend queues press names, an awaited IdleWait lets
 * the platform take them, and ReadKey gives the resulting keys in order. F12 takes another way: it
 * gives no key, but a call of KeepPicture and one notice, and a picture that fails makes
 * OutputsWritten false. The last test covers how picture files are numbered.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host_input/key_table.h"
#include "outputs/picture_folder.h"
#include "platform/platform.h"
#include "support/program_run.h"
#include "support/run_task.h"

namespace purnakka {
namespace {

using testing::Await;

// An extended key as the game reads it: character 0, then the scan code.
std::string Extended(int scanCode) {
  // Built from two characters, not from a literal: read as a C string, a text that begins with
  // character 0 would be empty. Extended(75) is character 0 and 'K', two characters long.
  return {'\0', static_cast<char>(scanCode)};
}

TEST(KeyTableTest, EveryPressGivesTheKeyTheGameReads) {
  struct Case {
    const char* press;
    // Nothing means that the press gives no key at all, which is not the same as an empty string.
    std::optional<std::string> key;
  };
  const Case cases[] = {
      {.press = "left", .key = std::string(kKeyLeft)},
      {.press = "enter", .key = "\r"},
      {.press = " ", .key = " "},  // the space bar as typed text
      {.press = "space", .key = " "},
      {.press = "a", .key = "a"},
      {.press = "P", .key = "P"},
      {.press = "\xC3\xA4", .key = "\x84"},  // ä
      {.press = "\xC3\x96", .key = "\x99"},  // Ö
      {.press = "shift+1", .key = "!"},
      {.press = "shift+2", .key = "\""},
      {.press = "shift+3", .key = "#"},
      {.press = "shift+4", .key = "\xCF"},
      // The keypad with NumLock off: the PC's scan codes of the keys printed on it.
      {.press = "kp7", .key = Extended(71)},  // Home
      {.press = "kp8", .key = Extended(72)},  // up
      {.press = "kp9", .key = Extended(73)},  // PgUp
      {.press = "kp4", .key = Extended(75)},  // left
      {.press = "kp6", .key = Extended(77)},  // right
      {.press = "kp1", .key = Extended(79)},  // End
      {.press = "kp2", .key = Extended(80)},  // down
      {.press = "kp3", .key = Extended(81)},  // PgDn
      {.press = "kp0", .key = Extended(82)},  // Ins
      {.press = "kp.", .key = Extended(83)},  // Del
      {.press = "kp5", .key = std::nullopt},  // nothing printed on it
      {.press = "f12", .key = std::nullopt},
      {.press = "\xE2\x82\xAC", .key = std::nullopt},  // the euro sign: not in code page 437
      {.press = "shift+5", .key = std::nullopt},
      {.press = "", .key = std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DosKeyForPress(c.press), c.key) << c.press;
}

// A backend that reports presses and keeps the pictures it is asked to keep.
class PressingBackend final : public Backend {
 public:
  void Show(const Page&) override {}
  // Time stands at 0 and SleepUntil returns at once, so no test here waits in real time.
  double Now() override { return 0; }
  void SleepUntil(double) override {}
  void TakeEvents(std::vector<InputEvent>& events) override {
    for (const char* press : presses)
      events.push_back({InputEvent::Kind::kPress, press, 0});
    // Without this each later poll would deliver the same presses again.
    presses.clear();
  }
  bool HasLiveKeyboard() const override { return true; }
  double StartTimeOfDay() override { return 0; }
  // On failure only the error is set and no page is stored; on success the page is copied, so a
  // later change of the display leaves the kept picture as it was.
  bool KeepPicture(const Page& page, std::string& where, std::string& error) override {
    if (!picturesWork) {
      error = "Permission denied";
      return false;
    }
    pictures.push_back(page);
    where = "there.png";
    return true;
  }
  // Stored as a string of its own, since the view need not outlive the call.
  void Notify(std::string_view message) override { notices.emplace_back(message); }

  bool picturesWork = true;
  std::vector<const char*> presses;
  std::vector<Page> pictures;
  std::vector<std::string> notices;
};

TEST(KeyTableTest, ThePlatformTurnsPressesIntoKeysAndF12IntoAPicture) {
  // Declared before the platform, so it is destroyed after it: the folder outlives whatever writes
  // the recording.
  testing::ScratchDirectory dir;
  PressingBackend backend;
  PlatformSettings settings;
  settings.recordFile = (dir / "keys.txt").string();
  Platform platform(backend, settings);
  Await(platform, platform.SetDisplayMode());
  platform.display().Box(0, 0, 9, 9, 4);
  // Queued only after SetDisplayMode has finished, so the IdleWait below is the wait that takes
  // them. Five presses give three keys, as F12 and the euro sign give none.
  backend.presses = {"kp4", "shift+4", "f12", "\xE2\x82\xAC", "\xC3\xA4"};
  ASSERT_TRUE(Await(platform, platform.IdleWait()));
  EXPECT_EQ(platform.ReadKey(), kKeyLeft);
  EXPECT_EQ(platform.ReadKey(), "\xCF");
  EXPECT_EQ(platform.ReadKey(), "\x84");
  // An empty string is ReadKey's sign that no key is left.
  EXPECT_EQ(platform.ReadKey(), "");
  ASSERT_EQ(backend.pictures.size(), 1u);
  EXPECT_EQ(backend.pictures[0], platform.display().shown());
  ASSERT_EQ(backend.notices.size(), 1u);
  EXPECT_NE(backend.notices[0].find("there.png"), std::string::npos);
  // The recording names the keys as the game read them: a replay needs no key table.
  const std::string recorded = testing::ReadFileText(dir / "keys.txt");
  // The three lines must follow each other directly, so a line for F12 or the euro sign between
  // them would fail here. 207 is 0xCF and 132 is 0x84, the keys read above.
  EXPECT_NE(recorded.find("0 key left\n0 key code:207\n0 key code:132\n"), std::string::npos)
      << recorded;
  EXPECT_TRUE(platform.OutputsWritten());
}

TEST(KeyTableTest, APictureThatCannotBeKeptIsSaidAndFailsTheRun) {
  PressingBackend backend;
  backend.picturesWork = false;
  Platform platform(backend);
  Await(platform, platform.SetDisplayMode());
  backend.presses = {"f12"};
  ASSERT_TRUE(Await(platform, platform.IdleWait()));
  EXPECT_TRUE(backend.pictures.empty());
  ASSERT_EQ(backend.notices.size(), 1u);
  EXPECT_NE(backend.notices[0].find("cannot"), std::string::npos);
  // The failure has to reach the run's result as well as the notice.
  EXPECT_FALSE(platform.OutputsWritten());
}

TEST(PicturesFolderTest, NamesTheFirstFreeNumber) {
  testing::ScratchDirectory dir;
  EXPECT_EQ(NextPictureName(dir.path()), dir / "purnakka-0001.png");
  testing::WriteFileText(dir / "purnakka-0001.png", "");
  testing::WriteFileText(dir / "purnakka-0003.png", "");
  // The gap is filled first: with 1 and 3 taken the next is 2, not 4. The files are empty, so
  // their names alone count.
  EXPECT_EQ(NextPictureName(dir.path()), dir / "purnakka-0002.png");
}

}  // namespace
}  // namespace purnakka
