// The libretro core in a frontend of the tests' own: a recorded game as content shows the native
// program's frames at their times, a saved state goes on frame for frame in a fresh instance and
// a fresh process, and two instances on one record keep the better game and every minute.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <png.h>

#include "libretro/test_frontend.h"
#include "machine/palette.h"
#include "outputs/run_record.h"
#include "support/program_run.h"

namespace purnakka {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileText;
using testing::ScratchDirectory;
using testing::TestFrontend;
using testing::WriteFileText;

const std::string kTestData = PURNAKKA_SOURCE_DIR "/tests/data/";
constexpr double kCallsPerSecond = 60;  // the core's frame rate, as it tells the frontend
std::string selfProgram;                // this program, for a run in a process of its own

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;)
    words.push_back(word);
  return words;
}

// The native program's frames of a recording: each frame's hash and the time it came into view.
struct NativeFrame {
  std::uint64_t hash;
  double inView;
};
std::vector<NativeFrame> NativeFrames(const std::string& recording) {
  ScratchDirectory dir;
  fs::copy_file(PURNAKKA_SOURCE_DIR "/data/Data.dat", dir / "Data.dat");
  const auto run = testing::RunProgramIn(
      dir.path(), "--headless --input '" + kTestData + recording + "' --frame-hashes frames.txt");
  EXPECT_EQ(run.status, 0) << run.errors;
  std::vector<NativeFrame> frames;
  std::istringstream in(ReadFileText(dir / "frames.txt"));
  for (std::string line; std::getline(in, line);) {
    const auto words = Words(line);
    frames.push_back({std::stoull(words[1], nullptr, 16), std::stod(words[2])});
  }
  return frames;
}

// The game's folders for one frontend: its save folder and its system folder.
struct Folders {
  ScratchDirectory dir;
  fs::path save = dir / "save", system = dir / "system";
  fs::path record() const { return save / "purnakka" / "Data.dat"; }
};

std::string Shipped() {
  return ReadFileText(PURNAKKA_SOURCE_DIR "/data/Data.dat");
}

// Each native frame is on view at the first call whose time has reached its retrace; when its
// time falls on a call's own (the two clocks meet every seventh retrace), on that call or the
// next, whichever the rounding of the two clocks gives.
TEST(LibretroCoreTest, ARecordedGameAsContentShowsTheNativeFramesAtTheirTimes) {
  const std::vector<NativeFrame> native = NativeFrames("autopilot-game.txt");
  // The native frames are the golden ones.
  std::istringstream golden(ReadFileText(kTestData + "autopilot-game.frames"));
  std::size_t goldenFrames = 0;
  for (std::string line; std::getline(golden, line); ++goldenFrames) {
    ASSERT_LT(goldenFrames, native.size());
    ASSERT_EQ(std::stoull(Words(line)[1], nullptr, 16), native[goldenFrames].hash) << line;
  }
  ASSERT_EQ(goldenFrames, native.size());

  Folders folders;
  TestFrontend frontend(PURNAKKA_LIBRETRO_CORE, folders.save, folders.system);
  ASSERT_TRUE(frontend.Start(ReadFileText(kTestData + "autopilot-game.txt")));
  EXPECT_EQ(ReadFileText(folders.record()), Shipped()) << "the shipped record, put in place";
  std::vector<std::uint64_t> shown{0};  // the picture on view after each call
  int pictures = 0;
  while (!frontend.shutDown()) {
    frontend.Run();
    pictures += frontend.gavePicture();
    shown.push_back(frontend.shownHash());
    ASSERT_LT(shown.size(), 40000u) << "the game never ended";
  }
  // A prompt that comes up after a frame draws over its page on view in the same call.
  std::set<std::size_t> prompted;
  std::istringstream recording(ReadFileText(kTestData + "autopilot-game.txt"));
  for (std::string line; std::getline(recording, line);) {
    const auto words = Words(line);
    if (words.size() > 1 && words[1] == "line") prompted.insert(std::stoul(words[0]));
  }
  ASSERT_FALSE(prompted.empty());
  std::size_t late = 0;
  for (std::size_t f = 0; f < native.size(); ++f) {
    if (prompted.count(f + 1)) continue;
    const double calls = native[f].inView * kCallsPerSecond;
    const auto call = static_cast<std::size_t>(std::ceil(calls - 1e-3));
    ASSERT_LT(call, shown.size());
    const bool onTime = shown[call] == native[f].hash;
    const bool onTheMeeting = std::abs(calls - std::round(calls)) < 1e-3;
    if (!onTime && onTheMeeting && call + 1 < shown.size() && shown[call + 1] == native[f].hash) {
      ++late;
      continue;
    }
    ASSERT_TRUE(onTime) << "frame " << f + 1 << " at " << native[f].inView << " s, call " << call;
  }
  EXPECT_LT(late, native.size() / 7 + 1);
  // A call in which no frame came into view hands the frontend no new picture.
  EXPECT_LT(pictures, static_cast<int>(native.size()) + 100);
  EXPECT_EQ(ReadFileText(folders.record()), ReadFileText(kTestData + "autopilot-game.Data.dat"));
}

// What reaches the core in one scenario: the content, and the keyboard's keys by call.
struct Scenario {
  const char* name;
  const char* content;  // a recording of tests/data, or none: the player plays
  int saveAt;           // the call after which the state is saved
  int runTo;            // the last call compared (0: to the game's end)
  std::map<int, std::pair<unsigned, char32_t>> keys;  // call: keycode, character
  // Calls after the save through which the picture stands still (the pause), if any.
  int stillTo = 0;
};

std::optional<std::string> ContentOf(const Scenario& s) {
  if (!s.content) return std::nullopt;
  return ReadFileText(kTestData + s.content);
}

// Runs the scenario's calls from `from` (the one after it) on, pressing its keys, and gives the
// picture on view after each.
std::vector<std::uint64_t> RunOn(TestFrontend& frontend, const Scenario& s, int from, int to) {
  std::vector<std::uint64_t> shown;
  for (int call = from + 1; (to == 0 || call <= to) && !frontend.shutDown(); ++call) {
    if (auto key = s.keys.find(call); key != s.keys.end())
      frontend.Press(key->second.first, key->second.second);
    frontend.Run();
    shown.push_back(frontend.shownHash());
    if (call > 40000) break;
  }
  return shown;
}

const Scenario kScenarios[] = {
    {"AGameAsContentInLevelTwo", "autopilot-game.txt", 4000, 0, {}},
    {"APasswordGameAtItsNamePrompt", "password-game.txt", 2560, 0, {}},
    // Escape skips the opening, Space plays, P pauses: saved in the pause, P goes on.
    {"ThePlayerInThePause",
     nullptr,
     400,
     700,
     {{90, {RETROK_ESCAPE, 27}},
      {100, {RETROK_ESCAPE, 27}},
      {150, {RETROK_SPACE, ' '}},
      {240, {RETROK_SPACE, ' '}},
      {320, {RETROK_p, 'p'}},
      {360, {RETROK_LEFT, 0}},
      {450, {RETROK_p, 'p'}},
      {470, {RETROK_SPACE, ' '}}},
     449},
    // Enter asks for the password; saved with half of it typed.
    {"ThePlayerTypingAPassword",
     nullptr,
     200,
     600,
     {{90, {RETROK_ESCAPE, 27}},
      {100, {RETROK_ESCAPE, 27}},
      {150, {RETROK_RETURN, 13}},
      {170, {RETROK_h, 'h'}},
      {175, {RETROK_a, 'a'}},
      {180, {RETROK_l, 'l'}},
      {185, {RETROK_k, 'k'}},
      {230, {RETROK_o, 'o'}},
      {235, {RETROK_a, 'a'}},
      {240, {RETROK_RETURN, 13}},
      {300, {RETROK_SPACE, ' '}}}},
};

class LibretroStateTest : public ::testing::TestWithParam<Scenario> {};

// Saved at a call and loaded in a fresh instance of the core (on a record of its own, as the
// uninterrupted run had it), the rest of the run is the uninterrupted one's, call for call; the
// load reads and writes no record file.
TEST_P(LibretroStateTest, AStateLoadedInAFreshInstanceGoesOnFrameForFrame) {
  const Scenario& s = GetParam();
  Folders first, second;
  std::optional<std::string> state;
  std::vector<std::uint64_t> uninterrupted;
  {
    TestFrontend frontend(PURNAKKA_LIBRETRO_CORE, first.save, first.system);
    ASSERT_TRUE(frontend.Start(ContentOf(s)));
    RunOn(frontend, s, 0, s.saveAt);
    state = frontend.Save();
    ASSERT_TRUE(state);
    uninterrupted = RunOn(frontend, s, s.saveAt, s.runTo);
    for (int call = s.saveAt + 1; call <= s.stillTo; ++call)
      ASSERT_EQ(uninterrupted[call - s.saveAt - 1], uninterrupted[0]) << "not paused at " << call;
    if (s.stillTo) {
      ASSERT_NE(uninterrupted.back(), uninterrupted[0]) << "never went on";
    }
  }
  TestFrontend frontend(PURNAKKA_LIBRETRO_CORE, second.save, second.system);
  ASSERT_TRUE(frontend.Start(ContentOf(s)));
  const auto before = fs::last_write_time(second.record());
  ASSERT_TRUE(frontend.Load(*state));
  EXPECT_EQ(fs::last_write_time(second.record()), before);
  EXPECT_EQ(ReadFileText(second.record()), Shipped());
  const std::vector<std::uint64_t> loaded = RunOn(frontend, s, s.saveAt, s.runTo);
  ASSERT_EQ(loaded.size(), uninterrupted.size());
  for (std::size_t i = 0; i < loaded.size(); ++i)
    ASSERT_EQ(loaded[i], uninterrupted[i]) << "call " << s.saveAt + 1 + i;
  if (s.runTo == 0) {
    EXPECT_EQ(ReadFileText(second.record()), ReadFileText(first.record()));
  }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, LibretroStateTest, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

// A state that is no state of this core's and content is refused, said so, and the game on view
// goes on as it was: cut short, another game's, another content's, one whose frames its time
// cannot hold, one whose recording is damaged.
TEST(LibretroCoreTest, AStateOfAnythingElseIsRefusedAndTheGameGoesOn) {
  Folders folders, twinFolders;
  TestFrontend frontend(PURNAKKA_LIBRETRO_CORE, folders.save, folders.system);
  const std::string content = ReadFileText(kTestData + "password-game.txt");
  ASSERT_TRUE(frontend.Start(content));
  for (int call = 0; call < 3000; ++call)
    frontend.Run();
  const std::string state = frontend.Save().value();
  // Its twin, which nobody asks to load anything, in a copy of the core of its own.
  ScratchDirectory dir;
  fs::copy_file(PURNAKKA_LIBRETRO_CORE, dir / "twin_libretro.so");
  TestFrontend twin(dir / "twin_libretro.so", twinFolders.save, twinFolders.system);
  ASSERT_TRUE(twin.Start(content));
  for (int call = 0; call < 3000; ++call)
    twin.Run();
  // The state's layout: its mark, the content's, the calls, the frames, ...; the recording's
  // text begins with its version line.
  const std::size_t frames = 8 + std::string("purnakka-state 1\n").size() + 8 + 8;
  const std::size_t recording = state.find("purnakka-input 1");
  ASSERT_NE(recording, std::string::npos);
  struct Case {
    const char* what;
    std::string bytes;
  };
  std::string moreFrames = state, damagedRecording = state, otherMark = state;
  moreFrames[frames + 2] ^= 1;  // 65536 frames more than its time holds
  damagedRecording[recording] = 'q';
  otherMark[0] ^= 1;
  const Case kCases[] = {
      {"cut short", state.substr(0, state.size() / 2)},
      {"not a state", otherMark},
      {"frames its time cannot hold", moreFrames},
      {"a damaged recording", damagedRecording},
  };
  for (const Case& c : kCases) {
    const std::size_t said = frontend.messages().size();
    EXPECT_FALSE(frontend.Load(c.bytes)) << c.what;
    EXPECT_EQ(frontend.messages().size(), said + 1) << c.what;
    for (int call = 0; call < 10; ++call) {
      frontend.Run();
      twin.Run();
      EXPECT_EQ(frontend.shownHash(), twin.shownHash()) << c.what;
    }
  }
  TestFrontend other(PURNAKKA_LIBRETRO_CORE, folders.save, folders.system);
  frontend.Stop();
  ASSERT_TRUE(other.Start(ReadFileText(kTestData + "autopilot-game.txt")));
  EXPECT_FALSE(other.Load(state)) << "another content's state";
  ASSERT_FALSE(other.messages().empty());
  EXPECT_NE(other.messages().back().find("other content"), std::string::npos);
}

// The same in a process of its own: this program saves, and another run of it loads.
TEST(LibretroCoreTest, AStateLoadedInAFreshProcessGoesOnFrameForFrame) {
  const Scenario& s = kScenarios[0];
  ScratchDirectory dir;
  Folders first;
  std::string state, uninterrupted;
  {
    TestFrontend frontend(PURNAKKA_LIBRETRO_CORE, first.save, first.system);
    ASSERT_TRUE(frontend.Start(ContentOf(s)));
    RunOn(frontend, s, 0, s.saveAt);
    state = frontend.Save().value_or("");
    for (std::uint64_t hash : RunOn(frontend, s, s.saveAt, s.runTo))
      uninterrupted += std::to_string(hash) + "\n";
  }
  WriteFileText(dir / "state", state);
  const std::string command = "'" + selfProgram + "' --load '" + (dir / "state").string() + "' '" +
                              (dir / "shown").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  EXPECT_EQ(ReadFileText(dir / "shown"), uninterrupted);
}

// Loads the state in a fresh process (of the first scenario) and writes the picture on view
// after each call to the game's end.
int LoadInThisProcess(const std::string& stateFile, const std::string& shownFile) {
  const Scenario& s = kScenarios[0];
  Folders folders;
  TestFrontend frontend(PURNAKKA_LIBRETRO_CORE, folders.save, folders.system);
  if (!frontend.Start(ContentOf(s)) || !frontend.Load(ReadFileText(stateFile))) return 1;
  std::ofstream out(shownFile);
  for (std::uint64_t hash : RunOn(frontend, s, s.saveAt, s.runTo))
    out << hash << "\n";
  return out.good() ? 0 : 1;
}

// Two instances of the core on one save folder: one plays the long recorded game while the other
// plays the password game from start to end. The long game's write finds the other's record:
// its better best game is kept whole, and the minutes of both games are added to the total.
TEST(LibretroCoreTest, TwoInstancesOnOneRecordKeepTheBetterGameAndEveryMinute) {
  ScratchDirectory dir;
  Folders folders;
  fs::copy_file(PURNAKKA_LIBRETRO_CORE, dir / "one_libretro.so");
  fs::copy_file(PURNAKKA_LIBRETRO_CORE, dir / "other_libretro.so");
  TestFrontend one(dir / "one_libretro.so", folders.save, folders.system);
  TestFrontend other(dir / "other_libretro.so", folders.save, folders.system);
  ASSERT_TRUE(one.Start(ReadFileText(kTestData + "autopilot-game.txt")));
  ASSERT_TRUE(other.Start(ReadFileText(kTestData + "password-game.txt")));
  // Past its reading of the record, after the opening (frame 802, some 35 s in).
  for (int call = 0; call < 2400; ++call)
    one.Run();
  for (int call = 0; !other.shutDown(); ++call) {
    other.Run();
    ASSERT_LT(call, 40000);
  }
  const std::vector<std::string> others = testing::TextLines(ReadFileText(folders.record()));
  for (int call = 0; !one.shutDown(); ++call) {
    one.Run();
    ASSERT_LT(call, 40000);
  }
  // Each game alone from the shipped record, as the native program plays it.
  const std::vector<std::string> shipped = testing::TextLines(Shipped());
  const std::vector<std::string> alone =
      testing::TextLines(ReadFileText(kTestData + "autopilot-game.Data.dat"));
  const std::vector<std::string> merged = testing::TextLines(ReadFileText(folders.record()));
  ASSERT_EQ(merged.size(), 11u);
  ASSERT_EQ(others.size(), 11u);
  // The autopilot's 25980 beats the password game's: its best game, whole.
  for (int item : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10})
    EXPECT_EQ(merged[item], alone[item]) << "item " << item + 1;
  const double minutes = std::stod(alone[8]) - std::stod(shipped[8]) + std::stod(others[8]);
  EXPECT_NEAR(std::stod(merged[8]), minutes, 1e-3);
  EXPECT_GT(std::stod(others[8]), std::stod(shipped[8]));
}

// The RetroPad plays as the game controller: Start gives P and Enter (the title screen ignores
// the P and asks for the password; the prompt takes no key of the pad's but its Enter, which
// ends the line), B fires (and ends an intro), Y takes the revolver: the same pictures, call for
// call, as those keys of the keyboard at the same calls. (An empty input script as content
// starts both on the content's clock.)
TEST(LibretroCoreTest, ThePadPlaysAsTheKeyboardDoesPastThePrompt) {
  struct Key {
    unsigned keycode;
    char32_t character;
  };
  struct Step {
    int call;
    unsigned button;
    std::vector<Key> keys;
  };
  const Step kSteps[] = {
      {150, RETRO_DEVICE_ID_JOYPAD_START, {{RETROK_p, 'p'}, {RETROK_RETURN, 13}}},
      {200, RETRO_DEVICE_ID_JOYPAD_START, {{RETROK_RETURN, 13}}},
      {300, RETRO_DEVICE_ID_JOYPAD_B, {{RETROK_SPACE, ' '}}},
      {400, RETRO_DEVICE_ID_JOYPAD_Y, {{RETROK_1, '1'}}},
      {420, RETRO_DEVICE_ID_JOYPAD_B, {{RETROK_SPACE, ' '}}},
  };
  Folders padFolders, keyFolders;
  TestFrontend pad(PURNAKKA_LIBRETRO_CORE, padFolders.save, padFolders.system);
  const std::string empty = "purnakka-input 1\n";
  ASSERT_TRUE(pad.Start(empty));
  std::vector<std::uint64_t> byPad;
  for (int call = 1; call <= 500; ++call) {
    if (call == 90 || call == 100) pad.Press(RETROK_ESCAPE, 27);
    pad.held.clear();
    for (const Step& step : kSteps) {
      if (call >= step.call && call < step.call + 3) pad.held.insert(step.button);
    }
    pad.Run();
    byPad.push_back(pad.shownHash());
  }
  pad.Stop();
  TestFrontend keys(PURNAKKA_LIBRETRO_CORE, keyFolders.save, keyFolders.system);
  ASSERT_TRUE(keys.Start(empty));
  for (int call = 1; call <= 500; ++call) {
    if (call == 90 || call == 100) keys.Press(RETROK_ESCAPE, 27);
    for (const Step& step : kSteps) {
      for (const Key& key : step.keys) {
        if (call == step.call) keys.Press(key.keycode, key.character);
      }
    }
    keys.Run();
    ASSERT_EQ(keys.shownHash(), byPad[call - 1]) << "call " << call;
  }
  EXPECT_NE(byPad[140], byPad[499]) << "the game went nowhere";
}

// A damaged record in the save folder is kept aside, said on the frontend's screen, and the
// game goes on from the shipped record.
TEST(LibretroCoreTest, ADamagedRecordIsMovedAsideSaidAndTheGameGoesOn) {
  Folders folders;
  fs::create_directories(folders.record().parent_path());
  WriteFileText(folders.record(), "Pepe\r\n 123");
  TestFrontend frontend(PURNAKKA_LIBRETRO_CORE, folders.save, folders.system);
  ASSERT_TRUE(frontend.Start());
  for (int call = 0; call < 300; ++call) {
    // The opening skipped, the banner and the story: the record is read.
    if (call == 90 || call == 100) frontend.Press(RETROK_ESCAPE, 27);
    frontend.Run();
  }
  EXPECT_FALSE(frontend.shutDown());
  EXPECT_EQ(ReadFileText(folders.record()), Shipped());
  EXPECT_EQ(ReadFileText(folders.record().string() + ".damaged"), "Pepe\r\n 123");
  ASSERT_FALSE(frontend.messages().empty());
  EXPECT_NE(frontend.messages().back().find("Data.dat.damaged"), std::string::npos)
      << frontend.messages().back();
}

}  // namespace
}  // namespace purnakka

namespace purnakka {
namespace {

// The hash of a 320 x 200 picture of the game's colours (a frontend's screenshot) as the frame
// hashes give it; nothing for another picture.
int PrintPageHash(const char* path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path)) return 1;
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (image.width != kScreenWidth || image.height != kScreenHeight ||
      !png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return 1;
  }
  Page page{};
  for (std::size_t i = 0; i < page.size(); ++i) {
    int index = -1;
    for (std::size_t c = 0; c < kPalette.size(); ++c) {
      if (kPalette[c].r == rgb[3 * i] && kPalette[c].g == rgb[3 * i + 1] &&
          kPalette[c].b == rgb[3 * i + 2])
        index = static_cast<int>(c);
    }
    if (index < 0) return 1;
    page[i] = static_cast<std::uint8_t>(index);
  }
  std::printf("%016llx\n", static_cast<unsigned long long>(HashPage(page)));
  return 0;
}

// What a state costs at the end of a long game: the recorded game played to its last call
// before its end, saved, and loaded in a fresh instance of the core, several times.
int MeasureState(const char* recording, int rounds) {
  const std::string content = ReadFileText(recording);
  Folders folders;
  TestFrontend frontend(PURNAKKA_LIBRETRO_CORE, folders.save, folders.system);
  int calls = 0;
  if (!frontend.Start(content)) return 1;
  for (; !frontend.shutDown(); ++calls)
    frontend.Run();
  frontend.Stop();
  if (!frontend.Start(content)) return 1;
  for (int call = 1; call < calls; ++call)
    frontend.Run();
  const auto saving = std::chrono::steady_clock::now();
  const std::optional<std::string> state = frontend.Save();
  const double saved =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - saving).count();
  if (!state) return 1;
  std::printf("state at call %d of %d: %zu bytes, saved in %.4f s\n", calls - 1, calls,
              state->size(), saved);
  for (int round = 0; round < rounds; ++round) {
    frontend.Stop();
    if (!frontend.Start(content)) return 1;
    const auto loading = std::chrono::steady_clock::now();
    if (!frontend.Load(*state)) return 1;
    std::printf("loaded in a fresh instance in %.4f s\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - loading).count());
  }
  return 0;
}

}  // namespace
}  // namespace purnakka

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--page-hash") return purnakka::PrintPageHash(argv[2]);
  if (argc == 4 && std::string(argv[1]) == "--measure-state")
    return purnakka::MeasureState(argv[2], std::atoi(argv[3]));
  purnakka::selfProgram = std::filesystem::absolute(argv[0]).string();
  if (argc == 4 && std::string(argv[1]) == "--load")
    return purnakka::LoadInThisProcess(argv[2], argv[3]);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
