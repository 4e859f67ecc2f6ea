// Per-frame costs of the scene tree: running a frame over a level-sized tree of clips, and
// bounds of rotated nested artwork (read every frame by overlap tests).
#include "display/Clip.h"
#include "display/Shape.h"
#include "display/Stage.h"

#include <benchmark/benchmark.h>

using namespace display;

namespace {

ShapePtr Piece(double size)
{
  auto s = std::make_shared<Shape>();
  s->graphics.LineStyle(2, 0x333333);
  s->graphics.BeginFill(0x88CC44);
  s->graphics.DrawRoundRect(0, 0, size, size, 6);
  return s;
}

// `n` playing clips of 30 frames, each with two shapes and a script on one frame.
void Populate(Stage& stage, int n)
{
  auto level = std::make_shared<Container>();
  for (int i = 0; i < n; ++i) {
    auto clip = std::make_shared<Clip>(30);
    clip->x = i % 40 * 15.0;
    clip->y = i / 40 * 15.0;
    clip->rotation = i * 7.0;
    clip->AddChild(Piece(12));
    clip->AddChild(Piece(6))->x = 3;
    clip->AddFrameScript(1 + i % 30, [] {});
    level->AddChild(clip);
  }
  stage.AddChild(level);
}

void BM_RunFrame(benchmark::State& state)
{
  Stage stage(630, 420);
  Populate(stage, static_cast<int>(state.range(0)));
  if (state.range(1))
    stage.PointerMove({300, 200});
  for (auto _ : state)
    stage.RunFrame();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RunFrame)->Args({100, 1})->Args({500, 0})->Args({500, 1});

void BM_BoundsOfEveryClip(benchmark::State& state)
{
  Stage stage(630, 420);
  Populate(stage, static_cast<int>(state.range(0)));
  const auto& clips = static_cast<const Container*>(stage.ChildAt(0))->Children();
  for (auto _ : state)
    for (const DisplayPtr& c : clips)
      benchmark::DoNotOptimize(c->GetBounds(nullptr));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BoundsOfEveryClip)->Arg(500);

void BM_HitTestPointShape(benchmark::State& state)
{
  Stage stage(630, 420);
  auto s = Piece(100);
  s->graphics.DrawCircle(50, 50, 30);
  s->rotation = 30;
  stage.AddChild(s);
  double x = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(s->HitTestPoint({x, 50}, nullptr, true));
    x = x > 100 ? 0 : x + 1;
  }
}
BENCHMARK(BM_HitTestPointShape);

} // namespace

BENCHMARK_MAIN();
