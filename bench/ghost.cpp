// The two ways to draw a ghost, measured on every level's replay: working its track out once
// when the series begins (BestRun::Trace: a burst of CPU, then a few bytes a frame), against
// stepping a second, hidden world beside the game every frame (a level's memory held, and
// one more level step each frame).
#include "Levels/LevelRunner.h"
#include "engine/Level.h"
#include "platform/Replay.h"
#include "platform/SharedState.h"
#include "play/BestRun.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

std::string ReplayPath(int level)
{
  char name[64];
  std::snprintf(name, sizeof name, "/tests/replays/level_%02d.replay", level);
  return std::string(QUILLET_SOURCE_DIR) + name;
}

std::size_t HeapInUse()
{
#if defined(__GLIBC__)
  return mallinfo2().uordblks;
#else
  return 0;
#endif
}

// The whole track of a run, as a series' start works it out.
void BM_Trace(benchmark::State& state, Replay replay)
{
  std::size_t frames = 0;
  for (auto _ : state) {
    const auto track = BestRun::Trace(replay);
    frames = track.size();
    benchmark::DoNotOptimize(track.data());
  }
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["trackKB"] = frames * sizeof(BestRun::GhostFrame) / 1024.0;
}

// A second world in lockstep: the cost of one of its frames, and the heap it holds.
void BM_SecondWorldFrame(benchmark::State& state, int level, Replay replay)
{
  const std::size_t before = HeapInUse();
  auto runner = std::make_unique<LevelRunner>(level);
  runner->PlayOn(true);
  runner->Follow(&replay);
  const std::size_t held = HeapInUse() - before;
  for (auto _ : state) {
    if (runner->Over()) {
      state.PauseTiming();
      runner.reset();
      runner = std::make_unique<LevelRunner>(level);
      runner->PlayOn(true);
      runner->Follow(&replay);
      state.ResumeTiming();
    }
    runner->Step();
  }
  state.counters["worldKB"] = held / 1024.0;
}

} // namespace

int main(int argc, char** argv)
{
  benchmark::Initialize(&argc, argv);
  platform::SharedState::Reset();
  for (int level = 1; level <= 20; ++level) {
    if (!std::filesystem::exists(ReplayPath(level)))
      continue;
    const Replay replay = Replay::Load(ReplayPath(level));
    benchmark::RegisterBenchmark(("trace/" + std::to_string(level)).c_str(), BM_Trace, replay)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("secondWorld/" + std::to_string(level)).c_str(), BM_SecondWorldFrame, level, replay)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
