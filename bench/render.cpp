// Rendering costs: one frame of a level-like scene at 1920×1080 without a GPU, once everything
// is cached (the per-frame path: no Cairo at all), through SDL's software renderer and straight
// into the surface; the machine's floor for any such frame (a clear and one full-screen copy);
// and the Cairo cost of flattening a large static terrain piece at 3×, as one bitmap and as
// tiled textures. QUILLET_TILE=N in the environment tries another tile size. Last, the cost of
// drawing a dialog whose message came from outside, ordinary and hostile.
#include "artwork/DialogArt.h"
#include "display/Clip.h"
#include "display/Shape.h"
#include "display/Stage.h"
#include "display/TextField.h"
#include "render/BitmapClip.h"
#include "render/CairoImageRenderer.h"
#include "render/Fonts.h"
#include "render/SdlRenderer.h"
#include "render/SdlSoftwareRenderer.h"
#include "render/SpanImage.h"

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr double PI = 3.141592653589793;

// A terrain piece 3000 × 420 of `n` convex polygons with gradient fills and outlines.
std::shared_ptr<display::Clip> Terrain(int n, unsigned seed)
{
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> u(0, 1);
  auto clip = std::make_shared<display::Clip>(1);
  for (int i = 0; i < n; ++i) {
    auto s = std::make_shared<display::Shape>();
    const double cx = 20 + u(rng) * 2960, cy = 220 + u(rng) * 180, r = 25 + u(rng) * 45;
    s->graphics.LineStyle(3, 0x3F9B2C);
    s->graphics.BeginFill(display::Paint::Linear({0, cy - r}, {0, cy + r}, {{0, 0xC07E45, 1}, {1, 0x8A5429, 1}}));
    std::vector<display::Point> pts;
    const int k = 5 + static_cast<int>(u(rng) * 4);
    for (int j = 0; j < k; ++j) {
      const double a = 2 * PI * j / k;
      pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    s->graphics.DrawPolygon(pts);
    s->graphics.EndFill();
    clip->AddChild(s);
  }
  // The ground band that joins the pieces.
  auto band = std::make_shared<display::Shape>();
  band->graphics.BeginFill(0x8A5429);
  band->graphics.DrawRect(0, 380, 3000, 40);
  band->graphics.EndFill();
  clip->AddChild(band);
  return clip;
}

// 200 small clips (stars, boxes, a few labels) and 3 large pieces, the design area scaled
// to the window as the game does.
// ALL stacks the three pieces over the same part of the screen (the worst case); LEVEL spreads
// them as a level does (ground, a high ledge, a hill further on).
enum Parts { ALL = 0, CLIPS_ONLY = 1, GROUND_ONLY = 2, LEVEL = 3 };

std::shared_ptr<display::Stage> Scene(int width, int height, std::shared_ptr<display::Container>& level, int parts)
{
  auto stage = std::make_shared<display::Stage>(width, height);
  auto root = std::make_shared<display::Container>();
  root->scaleX = width / 630.0;
  root->scaleY = height / 420.0;
  stage->AddChild(root);
  level = std::make_shared<display::Container>();
  root->AddChild(level);
  for (int t = 0; t < (parts == CLIPS_ONLY ? 0 : 3); ++t) {
    auto terrain = Terrain(100, 7 + t);
    if (parts == LEVEL) {
      terrain->x = t == 2 ? 700 : 0;
      terrain->y = t == 1 ? -230 : (t == 2 ? -60 : 0);
    } else {
      terrain->y = t * 60.0 - 120;
    }
    level->AddChild(terrain);
    render::BitmapClip::Apply(*terrain); // as the game flattens static ground
  }
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> u(0, 1);
  for (int i = 0; i < (parts == GROUND_ONLY ? 0 : 200); ++i) {
    auto clip = std::make_shared<display::Clip>(1);
    auto s = std::make_shared<display::Shape>();
    s->graphics.LineStyle(2, 0x2A2140);
    s->graphics.BeginFill(i % 2 ? 0xFFC629 : 0xDCE5EE);
    if (i % 3 == 0)
      s->graphics.DrawCircle(0, 0, 10);
    else
      s->graphics.DrawRoundRect(-12, -12, 24, 24, 5);
    s->graphics.EndFill();
    clip->AddChild(s);
    if (i % 20 == 0) {
      display::TextFormat f;
      f.size = 12;
      clip->AddChild(std::make_shared<display::TextField>("10", f, 30, 16));
    }
    clip->x = u(rng) * 1200;
    clip->y = u(rng) * 420;
    clip->rotation = (i % 4 == 0) ? u(rng) * 360 : 0;
    level->AddChild(clip);
  }
  return stage;
}

// One frame after everything is cached; `sdl` null draws straight into the surface.
void RunFrames(benchmark::State& state, SDL_Surface* target, SDL_Renderer* sdl)
{
  render::Fonts::Shared();
  std::unique_ptr<render::SdlRenderer> renderer = sdl ? render::SdlRenderer::For(sdl) : render::SdlRenderer::For(target);
  if (const char* t = std::getenv("QUILLET_TILE"))
    renderer->SetTiling(2048, std::atoi(t));
  std::shared_ptr<display::Container> level;
  auto stage = Scene(1920, 1080, level, static_cast<int>(state.range(0)));
  renderer->Render(*stage); // rasterises everything once
  int frame = 0;
  for (auto _ : state) {
    // The camera pans, so the pieces move every frame.
    level->x = -std::fmod(frame++ * 2.0, 400.0);
    renderer->Clear(0x4FB8F0);
    renderer->Render(*stage);
    if (sdl)
      SDL_RenderFlush(sdl);
  }
  state.counters["pieces"] = renderer->LastFrame().drawn;
  state.counters["culled"] = renderer->LastFrame().culled;
  state.counters["rasterised"] = renderer->LastFrame().rasterised;
  state.counters["hiddenCells"] = renderer->LastFrame().hidden;
  state.counters["cacheMB"] = static_cast<double>(renderer->LastFrame().textureBytes) / (1 << 20);
}

// Through SDL's software renderer (an SDL_Renderer on a window-like xRGB surface).
void BM_Frame1080(benchmark::State& state)
{
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
  RunFrames(state, target, sdl);
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(target);
}
// Arg: 0 the whole scene stacked, 1 the clips only, 2 the stacked ground only, 3 a level layout.
BENCHMARK(BM_Frame1080)->Arg(ALL)->Arg(CLIPS_ONLY)->Arg(GROUND_ONLY)->Arg(LEVEL)->Unit(benchmark::kMillisecond);

// Straight into the surface, as the game draws without a GPU.
void BM_Frame1080Surface(benchmark::State& state)
{
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGB888);
  RunFrames(state, target, nullptr);
  SDL_FreeSurface(target);
}
BENCHMARK(BM_Frame1080Surface)->Arg(ALL)->Arg(CLIPS_ONLY)->Arg(GROUND_ONLY)->Arg(LEVEL)->Unit(benchmark::kMillisecond);

// The machine's floor for any 1080p frame: clearing it and copying one full screen of pixels.
void BM_ClearAndCopy1080(benchmark::State& state)
{
  std::vector<std::uint32_t> screen(1920 * 1080), layer(1920 * 1080, 0xFF336699u);
  for (auto _ : state) {
    std::fill(screen.begin(), screen.end(), 0xFF4FB8F0u);
    std::copy(layer.begin(), layer.end(), screen.begin());
    benchmark::DoNotOptimize(screen.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ClearAndCopy1080)->Unit(benchmark::kMillisecond);

void BM_BitmapClipTerrain3x(benchmark::State& state)
{
  render::BitmapClip::SetRasterScale(3);
  for (auto _ : state) {
    state.PauseTiming();
    auto terrain = Terrain(300, 11);
    state.ResumeTiming();
    render::BitmapClip::Apply(*terrain);
    benchmark::DoNotOptimize(terrain->ChildAt(0));
  }
  render::BitmapClip::SetRasterScale(1);
}
BENCHMARK(BM_BitmapClipTerrain3x)->Unit(benchmark::kMillisecond);

void BM_TiledTerrain3x(benchmark::State& state)
{
  // The same piece drawn unflattened: rasterised in tiles straight into textures.
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
  {
    render::SdlSoftwareRenderer renderer(sdl);
    for (auto _ : state) {
      state.PauseTiming();
      auto stage = std::make_shared<display::Stage>(1920, 1080);
      auto terrain = std::make_shared<display::Shape>();
      auto source = Terrain(300, 11);
      for (const display::DisplayPtr& child : source->Children())
        for (const display::VectorPath& p : static_cast<display::Shape&>(*child).graphics.Paths())
          terrain->graphics.AddPath(p);
      terrain->scaleX = terrain->scaleY = 3;
      stage->AddChild(terrain);
      state.ResumeTiming();
      renderer.Render(*stage);
      SDL_RenderFlush(sdl);
    }
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(target);
}
BENCHMARK(BM_TiledTerrain3x)->Unit(benchmark::kMillisecond);

} // namespace

// A sun-like disc with rays (premultiplied, 360 px across), for the span image paths: building
// runs from a raster, and the affine blit that draws a turning piece (per frame: a new angle).
std::vector<std::uint32_t> Disc(int size)
{
  std::vector<std::uint32_t> px(static_cast<std::size_t>(size) * size, 0u);
  const double c = size / 2.0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const double dx = x + 0.5 - c, dy = y + 0.5 - c, r = std::hypot(dx, dy);
      const double ray = std::abs(std::sin(6 * std::atan2(dy, dx)));
      double a = r < c * 0.45 ? 1 : (r < c * (0.55 + 0.4 * ray) ? 0.6 : 0);
      if (r > c * 0.45 && r < c * 0.47)
        a = 0.8;
      const auto a8 = static_cast<std::uint32_t>(a * 255);
      px[static_cast<std::size_t>(y) * size + x] = a8 << 24 | (a8 * 250 / 255) << 16 | (a8 * 200 / 255) << 8 |
                                                   (a8 * 40 / 255);
    }
  return px;
}

void BM_SpanBuildLayer(benchmark::State& state)
{
  // A screen-wide layer 1268 × 1230: empty sky above, solid ground below, an edge between.
  const int w = 1268, h = 1230;
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h, 0u);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double edge = 500 + 80 * std::sin(x / 90.0);
      px[static_cast<std::size_t>(y) * w + x] = y > edge + 1 ? 0xFF6A9A3Au : (y > edge ? 0x80355D1Du : 0u);
    }
  for (auto _ : state)
    benchmark::DoNotOptimize(render::SpanImage::Build(px.data(), w, w, h));
}
BENCHMARK(BM_SpanBuildLayer)->Unit(benchmark::kMillisecond);

void BM_AffineBlitTurning(benchmark::State& state)
{
  const int size = 360, W = 1260, H = 840;
  const std::vector<std::uint32_t> disc = Disc(size);
  const render::SpanImage image = render::SpanImage::Build(disc.data(), size, size, size);
  std::vector<std::uint32_t> target(static_cast<std::size_t>(W) * H, 0xFF4AA8F0u);
  double angle = 0;
  for (auto _ : state) {
    angle += 0.5;
    const display::Matrix place =
      display::Matrix::Translate(1000, 200) * display::Matrix::Rotate(angle) * display::Matrix::Translate(-180, -180);
    image.BlitAffine(target.data(), W, 0, 0, W, H, place.Inverse(), 255);
    benchmark::DoNotOptimize(target.data());
  }
}
BENCHMARK(BM_AffineBlitTurning)->Unit(benchmark::kMicrosecond);

// A dialog's panel drawn once with its message: 0 a paragraph of words, 1 60 KB of combining
// marks on one letter, 2 60 KB of one word without spaces, 3 60 KB of zero-width spaces, 4 60 KB
// of one-letter lines.
std::string DialogMessage(int kind)
{
  std::string text;
  switch (kind) {
  case 0:
    for (int i = 0; i < 12; ++i)
      text += "New levels, a quicker ball and better sounds. ";
    break;
  case 1:
    text = "a";
    while (text.size() < 60000)
      text += "\xCC\x81";
    break;
  case 2:
    text.assign(60000, 'm');
    break;
  case 3:
    while (text.size() < 60000)
      text += "\xE2\x80\x8B";
    break;
  default:
    while (text.size() < 60000)
      text += "w\n";
  }
  return text;
}

void BM_DialogText(benchmark::State& state)
{
  render::Fonts::Shared();
  const std::string message = DialogMessage(static_cast<int>(state.range(0)));
  render::CairoImageRenderer image(630, 420);
  for (auto _ : state) {
    auto panel = artwork::MakeDialogPanel("New version available:2.0", message, 420, 330);
    image.Render(*panel);
  }
}
BENCHMARK(BM_DialogText)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
