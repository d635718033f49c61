// What one busy frame of play costs against two bounds for the same number of pixels: plain row
// fills (one fill per 320-pixel row, as a frame of full-width boxes would do) and one flat fill
// (the machine's store rate). The frame and its bounds are timed in turn in one process, many
// times over, and each keeps its fastest time: the one least disturbed by the rest of the
// machine. The ratios, not the times, are the figures to compare between machines.
//   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DPURNAKKA_BENCHMARKS=ON
//   cmake --build build-bench --target frame_benchmark && build-bench/benchmarks/frame_benchmark
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

#include "arena/level_setup.h"
#include "backends/headless/headless_backend.h"
#include "combat/shells_and_blood.h"
#include "driver/game_driver.h"
#include "game/game.h"
#include "graphics/graphics_atlas.h"
#include "machine/random.h"

namespace purnakka {
namespace {

using Clock = std::chrono::steady_clock;

// Tells the compiler that the bytes behind `p` are read, so that no fill is left out.
void KeepWritten(const void* p) {
  asm volatile("" : : "r"(p) : "memory");
}

// The third episode's second level: three villains near striking, a fireball, the shotgun
// firing, blood in the air, the whole status display.
GameState BusyLevel(Game& game) {
  GameState& s = game.state;
  LoadGraphics(game);
  s.degToRad = 0.01745f;
  s.difficulty = 1;
  s.episode = 2;
  s.level = 1;
  s.health = 10;
  s.hasUzi = 1;
  s.hasShotgun = 1;
  s.grenades = 3;
  SetUpLevel(game);
  const float sizes[] = {20, 25, 30}, xs[] = {90, 160, 230}, types[] = {0, 1, 3};
  for (int i = 0; i < 3; ++i) {
    s.enemySize[i] = sizes[i];
    s.enemyX[i] = xs[i];
    s.enemyY[i] = 150;
    s.enemyType[i] = types[i];
  }
  s.projectileActive[2] = 1;
  s.projectileX[2] = 200;
  s.projectileY[2] = 120;
  s.projectileSize[2] = 6;
  s.weapon = 2;
  s.firingWeapon = 2;
  s.aimX = 150;
  s.aimY = 120;
  SprayBlood(game, 150, 110);
  return s;
}

GameState BusyBossFight(Game& game) {
  GameState s = BusyLevel(game);
  s.enemiesLeft = 0;
  s.bossEnergy = 30;
  s.bossX = 160;
  s.bossY = 200;
  s.bossSize = 16;
  for (int i = 0; i < 3; ++i) {
    s.projectileActive[i] = 1;
    s.projectileX[i] = 100.0f + 60 * i;
    s.projectileY[i] = 140;
    s.projectileSize[i] = 4.0f + 2 * i;
  }
  return s;
}

double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// One frame of play from the same start every time, and its two bounds.
class FrameAgainstFills {
 public:
  FrameAgainstFills(std::string_view name, GameState (*setup)(Game&), Task<> (*frame)(Game&))
      : name_(name), platform_(backend_), game_(platform_), frame_(frame) {
    start_ = setup(game_);
    pixels_ = RunFrame();
    // Both fills start on a cache line, whatever the addresses a run is given.
    flatStore_.resize(pixels_ + kLine);
    flat_ =
        flatStore_.data() + (kLine - reinterpret_cast<std::uintptr_t>(flatStore_.data()) % kLine);
  }

  std::string_view name() const { return name_; }
  std::uint64_t pixels() const { return pixels_; }
  // Pixel counts that changed between repetitions: the frame was not the same frame.
  int unsteadyFrames() const { return unsteady_; }

  void TimeFrame() {
    Reset();
    const auto t0 = Clock::now();
    Play();
    const auto t1 = Clock::now();
    KeepWritten(platform_.display().page(0).data());
    if (Written() != pixels_) ++unsteady_;
    frame_seconds_ = std::min(frame_seconds_, Seconds(t0, t1));
  }
  // As many pixels as row fills over one page, a new colour each row.
  void TimeRowFills() {
    const auto t0 = Clock::now();
    for (std::uint64_t done = 0; done < pixels_;) {
      const std::size_t row = static_cast<std::size_t>((done / kScreenWidth) % kScreenHeight);
      const std::size_t n = std::min<std::uint64_t>(kScreenWidth, pixels_ - done);
      std::memset(rows_.data() + row * kScreenWidth, static_cast<int>(done & 15), n);
      done += n;
    }
    KeepWritten(rows_.data());
    const auto t1 = Clock::now();
    row_seconds_ = std::min(row_seconds_, Seconds(t0, t1));
  }
  void TimeFlatFill() {
    const auto t0 = Clock::now();
    std::memset(flat_, ++flatColour_ & 15, pixels_);
    KeepWritten(flat_);
    const auto t1 = Clock::now();
    flat_seconds_ = std::min(flat_seconds_, Seconds(t0, t1));
  }

  double frameSeconds(double timerCost) const { return frame_seconds_ - timerCost; }
  double rowSeconds(double timerCost) const { return row_seconds_ - timerCost; }
  double flatSeconds(double timerCost) const { return flat_seconds_ - timerCost; }

 private:
  void Reset() {
    game_.state = start_;
    random_.Seed(1);
    platform_.UseRandomSource(&random_);
    platform_.display().Clear();
    platform_.PushKey(" ");
    before_ = platform_.display().pixelsWritten();
  }
  std::uint64_t Written() const { return platform_.display().pixelsWritten() - before_; }
  std::uint64_t RunFrame() {
    Reset();
    Play();
    return Written();
  }

  std::string_view name_;
  HeadlessBackend backend_;
  Platform platform_;
  Game game_;
  PcgRandom random_;
  // The frame, run as a step would run it: with no pause key it never waits, so it ends at once.
  void Play() { frame_(game_).handle().resume(); }
  Task<> (*frame_)(Game&);
  GameState start_;
  std::uint64_t before_ = 0;
  std::uint64_t pixels_ = 0;
  static constexpr std::size_t kLine = 64;
  alignas(kLine) Page rows_{};
  std::vector<std::uint8_t> flatStore_;
  std::uint8_t* flat_ = nullptr;
  int flatColour_ = 0;
  int unsteady_ = 0;
  double frame_seconds_ = std::numeric_limits<double>::infinity();
  double row_seconds_ = std::numeric_limits<double>::infinity();
  double flat_seconds_ = std::numeric_limits<double>::infinity();
};

// The fastest reading of the clock twice over, taken off every timing.
double TimerCost() {
  double fastest = std::numeric_limits<double>::infinity();
  for (int i = 0; i < 10000; ++i) {
    const auto t0 = Clock::now();
    const auto t1 = Clock::now();
    fastest = std::min(fastest, Seconds(t0, t1));
  }
  return fastest;
}

int Run(int repetitions) {
  FrameAgainstFills frames[] = {{"busy level frame", BusyLevel, DrawLevelFrame},
                                {"busy boss frame", BusyBossFight, DrawBossFrame}};
  for (int i = 0; i < repetitions; ++i) {
    for (FrameAgainstFills& f : frames) {
      f.TimeFrame();
      f.TimeRowFills();
      f.TimeFlatFill();
    }
  }
  const double timerCost = TimerCost();
  std::printf("%-18s %8s %9s %9s %9s %11s %11s\n", "frame", "pixels", "frame_us", "rows_us",
              "flat_us", "frame/rows", "frame/flat");
  int status = 0;
  for (const FrameAgainstFills& f : frames) {
    const double frame = f.frameSeconds(timerCost), rows = f.rowSeconds(timerCost),
                 flat = f.flatSeconds(timerCost);
    std::printf("%-18.*s %8llu %9.3f %9.3f %9.3f %11.2f %11.2f\n",
                static_cast<int>(f.name().size()), f.name().data(),
                static_cast<unsigned long long>(f.pixels()), frame * 1e6, rows * 1e6, flat * 1e6,
                frame / rows, frame / flat);
    if (f.unsteadyFrames() > 0) {
      std::printf("  the %.*s wrote another number of pixels in %d repetitions\n",
                  static_cast<int>(f.name().size()), f.name().data(), f.unsteadyFrames());
      status = 1;
    }
  }
  std::printf("fastest of %d interleaved repetitions each, %.3f us of clock reading taken off\n",
              repetitions, timerCost * 1e6);
  return status;
}

}  // namespace
}  // namespace purnakka

int main(int argc, char** argv) {
  int repetitions = 20000;
  if (argc == 3 && std::string_view(argv[1]) == "--repetitions") {
    repetitions = std::atoi(argv[2]);
  } else if (argc != 1) {
    std::fprintf(stderr, "usage: frame_benchmark [--repetitions N]\n");
    return 2;
  }
  if (repetitions < 1) {
    std::fprintf(stderr, "frame_benchmark: --repetitions needs a whole number above 0\n");
    return 2;
  }
  return purnakka::Run(repetitions);
}
