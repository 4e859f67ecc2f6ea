// Every level: building an attempt (the map already read, as in play) and one frame at the
// level's busiest moment, then a table against the targets.
//
// The busiest moment is found by playing the level's replay once and taking the frame with
// the most awake bodies (ties: the most touching contacts), so it follows the level as it
// changes. A frame is timed as the game runs it (timers, timelines, tweens, Level::Update);
// the replay is played up to a window of frames around that moment, each frame of the window
// timed, and played again when the window is used up.
#include "Levels/LevelRunner.h"
#include "Types/LevelCount.h"
#include "engine/Level.h"
#include "platform/Replay.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int LEVELS = LEVEL_COUNT;
constexpr double BUILD_TARGET_MS = 20;
constexpr double UPDATE_TARGET_MS = 0.5;
constexpr int WINDOW = 30;             // frames timed per replay, centred on the busiest
constexpr std::int64_t MAX_FRAMES = 60 * 60 * 10;

std::string ReplayPath(int level)
{
  char name[64];
  std::snprintf(name, sizeof name, "/tests/replays/level_%02d.replay", level);
  return QUILLET_SOURCE_DIR + std::string(name);
}

// Feeds a replay's key changes to a runner frame by frame.
class Player {
public:
  Player(LevelRunner& runner, const Replay& replay) : runner(runner), replay(replay) {}
  bool Playing() const { return runner.level().status == LevelStatus::PLAY && runner.Frame() < MAX_FRAMES; }
  void Step()
  {
    while (next < replay.events.size() && replay.events[next].frame <= runner.Frame()) {
      const Replay::Event& e = replay.events[next++];
      e.down ? runner.Press(e.code) : runner.Release(e.code);
    }
    runner.Step();
  }

private:
  LevelRunner& runner;
  const Replay& replay;
  std::size_t next = 0;
};

struct Busiest {
  std::int64_t frame = 0;
  int awake = 0;
  int contacts = 0;
};

Busiest FindBusiest(int level, const Replay& replay)
{
  LevelRunner runner(level);
  Player player(runner, replay);
  Busiest best;
  while (player.Playing()) {
    const std::int64_t frame = runner.Frame();
    player.Step();
    int awake = 0, contacts = 0;
    for (const b2Body* b = runner.level().world->GetBodyList(); b; b = b->GetNext())
      awake += b->GetType() != b2_staticBody && b->IsAwake();
    for (const b2Contact* c = runner.level().world->GetContactList(); c; c = c->GetNext())
      contacts += c->IsTouching();
    if (awake > best.awake || (awake == best.awake && contacts > best.contacts))
      best = {frame, awake, contacts};
  }
  return best;
}

struct Row {
  double buildMs = -1;
  double updateMs = -1;
  double updateMaxMs = 0;
  Busiest busiest;
  std::string note;
};
std::map<int, Row> rows;

void BM_BuildAttempt(benchmark::State& state, int level)
{
  { LevelRunner warm(level); } // reads and caches the map, as the first attempt of a run does
  for (auto _ : state) {
    auto runner = std::make_unique<LevelRunner>(level);
    benchmark::DoNotOptimize(runner->level().world.get());
    state.PauseTiming();
    runner.reset();
    state.ResumeTiming();
  }
}

void BM_BusiestFrame(benchmark::State& state, int level, Replay replay, std::int64_t from)
{
  std::unique_ptr<LevelRunner> runner;
  std::unique_ptr<Player> player;
  double maxSeconds = 0;
  for (auto _ : state) {
    if (!runner || runner->Frame() >= from + WINDOW || !player->Playing()) {
      player.reset();
      runner.reset();
      runner = std::make_unique<LevelRunner>(level);
      player = std::make_unique<Player>(*runner, replay);
      while (runner->Frame() < from && player->Playing())
        player->Step();
    }
    const auto start = std::chrono::steady_clock::now();
    player->Step();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    maxSeconds = std::max(maxSeconds, seconds);
  }
  rows[level].updateMaxMs = maxSeconds * 1e3;
}

// Keeps the console output and takes each run's time for the table.
class TableReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override
  {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred)
        continue;
      const std::string name = run.benchmark_name();
      const int level = std::stoi(name.substr(name.find('/') + 1));
      const double ms = run.GetAdjustedRealTime() * (run.time_unit == benchmark::kMicrosecond ? 1e-3 : 1.0);
      (name.rfind("build", 0) == 0 ? rows[level].buildMs : rows[level].updateMs) = ms;
    }
  }
};

void PrintTable()
{
  std::printf("\nlevel  build ms (<= %.0f)  frame ms (<= %.1f)  worst frame ms  busiest frame  awake bodies\n",
              BUILD_TARGET_MS, UPDATE_TARGET_MS);
  int over = 0;
  for (const auto& [level, row] : rows) {
    if (row.buildMs < 0 && row.updateMs < 0 && row.note.empty())
      continue; // left out by --benchmark_filter
    const bool buildOk = row.buildMs >= 0 && row.buildMs <= BUILD_TARGET_MS;
    const bool updateOk = row.updateMs >= 0 && row.updateMs <= UPDATE_TARGET_MS;
    over += !buildOk + !updateOk;
    std::printf("%5d  %8.2f %-8s  %8.3f %-8s  %14.3f  %13lld  %12d  %s\n", level, row.buildMs, buildOk ? "" : "OVER",
                row.updateMs, updateOk ? "" : "OVER", row.updateMaxMs, static_cast<long long>(row.busiest.frame),
                row.busiest.awake, row.note.c_str());
  }
  std::printf("%s\n", over ? "some levels are over their targets" : "every level is within its targets");
}

} // namespace

int main(int argc, char** argv)
{
  benchmark::Initialize(&argc, argv);
  for (int level = 1; level <= LEVELS; ++level) {
    benchmark::RegisterBenchmark(("build/" + std::to_string(level)).c_str(), BM_BuildAttempt, level)
        ->Unit(benchmark::kMillisecond);
    Row& row = rows[level];
    if (!std::filesystem::exists(ReplayPath(level))) {
      row.note = "no replay";
      continue;
    }
    try {
      const Replay replay = Replay::Load(ReplayPath(level));
      row.busiest = FindBusiest(level, replay);
      const std::int64_t from = std::max<std::int64_t>(0, row.busiest.frame - WINDOW / 2);
      benchmark::RegisterBenchmark(("frame/" + std::to_string(level)).c_str(), BM_BusiestFrame, level, replay, from)
          ->UseManualTime()
          ->Iterations(WINDOW * 4)
          ->Unit(benchmark::kMicrosecond);
    } catch (const std::exception& e) {
      row.note = e.what();
    }
  }
  TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  PrintTable();
  return 0;
}
