// The HUD's running time, drawn every frame at 1080p without a GPU: the glyphs of HudTime,
// shown and hidden as the time runs, against one text set to the time each frame (a new
// raster every frame), and against a time that stands still (the frame's floor).
#include "display/Stage.h"
#include "display/TextField.h"
#include "artwork/Style.h"
#include "play/HudTime.h"
#include "play/LevelRecords.h"
#include "render/Fonts.h"
#include "render/SdlRenderer.h"

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>

namespace {

enum Kind { GLYPHS = 0, ONE_TEXT = 1, STILL = 2 };

void BM_HudTimeFrame(benchmark::State& state)
{
  render::Fonts::Install();
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGB888);
  {
    std::unique_ptr<render::SdlRenderer> renderer = render::SdlRenderer::For(target);
    auto stage = std::make_shared<display::Stage>(1920, 1080);
    auto root = std::make_shared<display::Container>();
    root->scaleX = 1920 / 630.0;
    root->scaleY = 1080 / 420.0;
    stage->AddChild(root);
    auto time = std::make_shared<HudTime>();
    auto text = std::make_shared<display::TextField>(
      "0:00.00", artwork::Style::Label(15, 0xFFF6C2, display::TextFormat::Align::Center), 84, 22);
    text->y = 71;
    root->AddChild(state.range(0) == ONE_TEXT ? display::DisplayPtr(text) : display::DisplayPtr(time));
    // A minute in: every glyph has been shown once.
    for (std::int64_t f = 0; f < 30 * 60; ++f) {
      time->Show(f);
      renderer->Render(*stage);
    }
    std::int64_t frame = 30 * 60;
    double rasterised = 0;
    for (auto _ : state) {
      if (state.range(0) == GLYPHS)
        time->Show(frame++);
      else if (state.range(0) == ONE_TEXT)
        text->SetText(LevelRecords::TimeText(frame++));
      renderer->Clear(0x4FB8F0);
      renderer->Render(*stage);
      rasterised += renderer->LastFrame().rasterised;
    }
    state.counters["rasterisedPerFrame"] = rasterised / static_cast<double>(state.iterations());
  }
  SDL_FreeSurface(target);
}
// Arg: 0 HudTime running, 1 one text set each frame, 2 HudTime standing still.
BENCHMARK(BM_HudTimeFrame)->Arg(GLYPHS)->Arg(ONE_TEXT)->Arg(STILL)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
