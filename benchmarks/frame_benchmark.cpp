// What one busy frame of play costs, as a ratio to writing the same number of pixels with plain
// row fills (the fill-rate bound), so that the figure does not depend on the machine's speed.
//   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DPURNAKKA_BENCHMARKS=ON
//   cmake --build build-bench --target frame_benchmark && build-bench/benchmarks/frame_benchmark
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "arena/level_setup.h"
#include "combat/shells_and_blood.h"
#include "game/game.h"
#include "game/game_driver.h"
#include "graphics/graphics_atlas.h"
#include "platform/headless/headless_backend.h"

namespace purnakka {
namespace {

using Clock = std::chrono::steady_clock;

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

// Runs the frame from the same start each time, then fills as many pixels in plain rows.
template <GameState (*Setup)(Game&), void (*Frame)(Game&)>
void FrameAgainstFillRate(benchmark::State& state) {
  HeadlessBackend backend;
  Platform platform(backend);
  Game game(platform);
  const GameState start = Setup(game);
  Page scratch{};
  double frameSeconds = 0, fillSeconds = 0, pixels = 0;
  for (auto _ : state) {
    game.state = start;
    platform.display().Clear();
    platform.PushKey(" ");
    const std::uint64_t before = platform.display().pixelsWritten();
    const auto t0 = Clock::now();
    Frame(game);
    const auto t1 = Clock::now();
    const std::uint64_t written = platform.display().pixelsWritten() - before;
    for (std::uint64_t done = 0; done < written;) {
      const std::size_t row = static_cast<std::size_t>((done / kScreenWidth) % kScreenHeight);
      const std::size_t n = std::min<std::uint64_t>(kScreenWidth, written - done);
      std::memset(scratch.data() + row * kScreenWidth, static_cast<int>(done & 15), n);
      done += n;
    }
    benchmark::DoNotOptimize(scratch);
    const auto t2 = Clock::now();
    frameSeconds += std::chrono::duration<double>(t1 - t0).count();
    fillSeconds += std::chrono::duration<double>(t2 - t1).count();
    pixels += static_cast<double>(written);
    benchmark::DoNotOptimize(platform.display().page(0));
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["pixels"] = pixels / n;
  state.counters["frame_us"] = frameSeconds / n * 1e6;
  state.counters["fill_us"] = fillSeconds / n * 1e6;
  state.counters["ratio"] = fillSeconds > 0 ? frameSeconds / fillSeconds : 0;
}

BENCHMARK_TEMPLATE(FrameAgainstFillRate, BusyLevel, DrawLevelFrame)->Name("BusyLevelFrame");
BENCHMARK_TEMPLATE(FrameAgainstFillRate, BusyBossFight, DrawBossFrame)->Name("BusyBossFrame");

}  // namespace
}  // namespace purnakka

BENCHMARK_MAIN();
