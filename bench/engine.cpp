// Level physics: building a level of 600 terrain polygons, and one frame of a busy level.
#include "GameObjects/LevelObjects.h"
#include "GameObjects/Player.h"
#include "Types/GeomType.h"
#include "Types/Materials.h"
#include "engine/Level.h"
#include "engine/ObjectRegistry.h"
#include "engine/Tween.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "shell/Program.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

// Adds terrain, loose bodies and joints to what Level::init sets up. The two counts let one class
// serve both benchmarks: 0 and 0 leaves terrain alone, 30 and 20 makes a busy level.
class BenchLevel : public Level {
public:
  BenchLevel(display::ClipPtr art, int dynamics, int joints) : Level(1, std::move(art)), dynamics(dynamics), joints(joints) {}

protected:
  void init() override
  {
    Level::init();
    // 600 convex terrain polygons over 60 static pieces, like a long hilly level.
    for (int piece = 0; piece < 60; ++piece) {
      engine::PolygonList polygons;
      for (int k = 0; k < 10; ++k) {
        const double x = k * 50.0;
        // The index runs on across pieces, so h1 equals the h0 of the polygon to the right and the
        // ground has no steps: piece 0 with k 9 ends at index 10, where piece 1 starts.
        const double h0 = 40 + 30 * std::sin((piece * 10 + k) * 0.3), h1 = 40 + 30 * std::sin((piece * 10 + k + 1) * 0.3);
        // The middle corner keeps the top convex only while h1 - h0 stays below 10. A sine step of
        // 0.3 at amplitude 30 changes the height by at most about 9, so a larger step or amplitude
        // could break this.
        polygons.push_back({{x, -h0}, {x + 25, -h0 - 5}, {x + 50, -h1}, {x + 50, 60}, {x, 60}});
      }
      CreateBody2({piece * 500.0, 380}, 0, b2_staticBody, Materials::GROUND, GeomType::POLYGON, polygons);
    }
    std::vector<b2Body*> bodies;
    for (int i = 0; i < dynamics; ++i) {
      const double x = 300 + i * 90.0;
      b2Body* b = i % 2 ? CreateBody2({x, 200}, 0, b2_dynamicBody, Materials::WOOD, GeomType::CIRCLE, engine::Circle{30, {0, 0}})
                        : CreateBody2({x, 200}, 15, b2_dynamicBody, Materials::WOOD, GeomType::POLYGON,
                                      engine::PolygonList{{{-20, -20}, {20, -20}, {20, 20}, {-20, 20}}});
      bodies.push_back(b);
    }
    // The empty check keeps the modulo from dividing by 0. With more joints than bodies the index
    // wraps and a body gets a second joint.
    for (int j = 0; j < joints && !bodies.empty(); ++j) {
      b2Body* b = bodies[static_cast<std::size_t>(j) % bodies.size()];
      const b2Vec2 p = b->GetPosition();
      if (j % 2)
        CreateJoint(1, ground, b, false, {p + b2Vec2(0, -1)});
      else
        CreateJoint(3, ground, b, false, {p + b2Vec2(0, -2), p});
    }
  }

private:
  int dynamics, joints;
};

// The frame's width of 30000 matches the terrain: 60 pieces of 500 each.
display::ClipPtr Art()
{
  auto art = std::make_shared<display::Clip>();
  auto frame = std::make_shared<display::Clip>();
  frame->name = "levelFrame";
  frame->graphics.BeginFill(0);
  frame->graphics.DrawRect(0, 0, 30000, 420);
  art->AddChild(frame);
  auto ball = std::make_shared<display::Clip>();
  ball->name = "playerMC";
  ball->x = 100;
  ball->y = 250;
  art->AddChild(ball);
  return art;
}

// The scheduler holds on to the clock, so the clock is declared first. SetMain gets this member's
// address, so a benchmark creates its Clock before any level and it outlives them.
struct Clock {
  platform::FixedClock clock;
  platform::Scheduler scheduler{clock};
  Clock() { platform::Scheduler::SetMain(&scheduler); }
};

void BM_BuildPhysics600Polygons(benchmark::State& state)
{
  Clock c;
  for (auto _ : state) {
    state.PauseTiming();
    auto level = std::make_unique<BenchLevel>(Art(), 0, 0);
    state.ResumeTiming();
    level->Build();
    benchmark::DoNotOptimize(level->world->GetBodyCount());
    state.PauseTiming();
    // Destruction happens while the timer is paused, so only Build and the body count are
    // measured.
    level.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildPhysics600Polygons)->Unit(benchmark::kMillisecond);

void BM_UpdateWith30BodiesAnd20Joints(benchmark::State& state)
{
  Clock c;
  BenchLevel level(Art(), 30, 20);
  level.Build();
  // Arg 0: nothing may sleep, the worst case; arg 1: the game's setting.
  level.world->SetAllowSleeping(state.range(0) != 0);
  for (int i = 0; i < 60; ++i) { // let things settle into resting contacts
    c.clock.Tick();
    level.Update();
  }
  for (auto _ : state) {
    // Time moves first, so that tweens and the level both see the new frame's clock.
    c.clock.Tick();
    engine::Tween::Main().Advance();
    level.Update();
  }
}
BENCHMARK(BM_UpdateWith30BodiesAnd20Joints)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
  // The level builds its ball by name, as in the game.
  objects::RegisterLevelObjects();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
