/*
 * Draws the pool, its looping wave and the splash as vector shapes, all computed from the size or
 * the frame number. MakeWater paints one still body and lays the clip from MakeWave over it. Both
 * animations are flip-books: a separate shape is drawn for each frame and placed on that frame
 * alone, so nothing is redrawn during play.
 */
#include "artwork/WaterArt.h"

#include "artwork/AllSymbols.h"
#include "artwork/Style.h"
#include "artwork/SymbolLibrary.h"
#include "artwork/ScreenArt.h"
#include "display/Shape.h"

#include <cmath>
#include <numbers>

namespace artwork {

namespace {

constexpr int WAVE_FRAMES = 40;
constexpr double WAVE_LENGTH = 40, WAVE_DEPTH = 1.6;

// The wave crest at phase t (0..1), between the surface and WAVE_DEPTH × 2 below it.
display::ShapePtr WaveAt(double w, double t)
{
  auto s = ScreenArt::NewShape("crest");
  auto& g = s->graphics;
  g.LineStyle(2, Style::WHITE, 0.75);
  // About one point every 4 px, so 200 px gives 50 segments; the minimum of 2 keeps the division
  // by steps valid for tiny widths.
  const int steps = std::max(2, static_cast<int>(w / 4));
  for (int i = 0; i <= steps; ++i) {
    const double x = w * i / steps;
    // The sine shifted by 1 keeps y between 1 and 4.2, so the crest never rises above the surface
    // at 0. Subtracting t moves it right, by one whole wavelength as t goes from 0 to 1.
    const double y = WAVE_DEPTH * (1 + std::sin((x / WAVE_LENGTH - t) * 2 * std::numbers::pi)) + 1;
    if (i == 0)
      g.MoveTo(std::min(std::max(x, 1.0), w - 1), y);
    else
      g.LineTo(std::min(std::max(x, 1.0), w - 1), y);
  }
  // A second, fainter ripple lower down, running the other way.
  g.LineStyle(1.2, Style::WATER_LIGHT, 0.45);
  for (int i = 0; i <= steps; ++i) {
    const double x = w * i / steps;
    // Adding t moves this one left; its wavelength is 64 px and y stays between 7.8 and 10.2.
    const double y = 9 + 1.2 * std::sin((x / (WAVE_LENGTH * 1.6) + t) * 2 * std::numbers::pi);
    if (i == 0)
      g.MoveTo(std::min(std::max(x, 4.0), w - 4), y);
    else
      g.LineTo(std::min(std::max(x, 4.0), w - 4), y);
  }
  return s;
}

} // namespace

display::ClipPtr MakeWater(double w, double h)
{
  auto clip = std::make_shared<display::Clip>();
  clip->name = "aWater";
  clip->mouseChildren = false;
  auto body = ScreenArt::NewShape("pool");
  auto& g = body->graphics;
  g.NoLine();
  g.BeginFill(display::Paint::Linear({0, 0}, {0, h}, {{0, Style::WATER_LIGHT, 0.5}, {0.25, Style::WATER, 0.55},
                                                     {1, Style::Darker(Style::WATER, 0.35), 0.75}}));
  g.DrawRect(0, 0, w, h);
  g.EndFill();
  // Light shafts slanting down through the water.
  for (double x = w * 0.12; x < w; x += 70) {
    g.BeginFill(display::Paint::Linear({0, 0}, {0, h}, {{0, Style::WHITE, 0.16}, {1, Style::WHITE, 0}}));
    g.DrawPolygon({{x, 3}, {x + 14, 3}, {x + 4, h}, {x - 10, h}});
    g.EndFill();
  }
  // Bubbles.
  g.LineStyle(1, Style::WHITE, 0.5);
  // Multiples of 53 and 29 wrapped by fmod scatter the bubbles the same way every time. A 200 ×
  // 100 pool gets 5, the first three at (12, 40), (65, 69) and (118, 48). Below 35 px there are
  // none, so w - 24 is positive whenever it is used.
  for (int i = 0; i < static_cast<int>(w / 35); ++i)
    g.DrawCircle(12 + std::fmod(i * 53.0, w - 24), h * 0.4 + std::fmod(i * 29.0, h * 0.5), 1.5 + i % 3);
  g.LineStyle(2, Style::WATER_LIGHT, 0.9);
  g.MoveTo(0, 0.5);
  g.LineTo(w, 0.5);
  clip->AddChild(body);

  clip->AddChild(MakeWave(w));
  return clip;
}

display::ClipPtr MakeWave(double w)
{
  auto wave = std::make_shared<display::Clip>(WAVE_FRAMES);
  wave->name = "wave";
  wave->mouseChildren = false;
  // Frame 1 has phase 0 and frame 40 has 0.975; the step back to frame 1 is one more fortieth, so
  // the loop has no jump.
  for (int f = 1; f <= WAVE_FRAMES; ++f)
    wave->Place(WaveAt(w, (f - 1.0) / WAVE_FRAMES), f, f);
  return wave;
}

void DrawSplash(display::Clip& clip)
{
  constexpr int N = SPLASH_FRAMES;
  clip.SetTotalFrames(N);
  clip.mouseChildren = false;
  // Drops thrown up and out, falling back under a gravity of their own.
  struct Drop { double vx, vy, r; };
  const Drop drops[] = {{-2.6, -6.5, 3}, {-1.3, -8.2, 2.6}, {0, -9, 3.4},   {1.4, -8, 2.6},
                        {2.7, -6.2, 3},  {-3.8, -4.2, 2},   {3.9, -4.4, 2}, {0.6, -6.8, 1.8}};
  for (int f = 1; f <= N; ++f) {
    auto s = ScreenArt::NewShape("splash");
    auto& g = s->graphics;
    const double t = f - 1.0;
    // Runs from 1 on the first frame to 0 on the last, where t is 15.
    const double fade = 1 - t / (N - 1);
    // The crown at the surface, rising then sinking.
    const double crown = 10 * std::sin(std::min(1.0, t / 7) * std::numbers::pi);
    // True for t from 1 to 6, frames 2 to 7, with the height peaking near 9.7 at t 3 and 4. From t
    // 7 on the sine is held at about zero.
    if (crown > 0.5) {
      g.LineStyle(1.4, Style::Darker(Style::WATER, 0.1), 0.9 * fade);
      g.BeginFill(display::Paint::Linear({0, -crown}, {0, 0}, {{0, Style::WHITE, 0.95 * fade}, {1, Style::WATER_LIGHT, 0.85 * fade}}));
      const double half = 8 + t * 1.2;
      g.MoveTo(-half, 0);
      g.CurveTo(-half * 0.8, -crown * 0.8, -half * 0.55, -crown);
      g.LineTo(-half * 0.3, -crown * 0.55);
      g.LineTo(0, -crown * 1.1);
      g.LineTo(half * 0.3, -crown * 0.55);
      g.LineTo(half * 0.55, -crown);
      g.CurveTo(half * 0.8, -crown * 0.8, half, 0);
      g.ClosePath();
      g.EndFill();
    }
    // Ripple rings spreading on the surface.
    g.LineStyle(1.5, Style::WHITE, 0.85 * fade);
    g.DrawEllipse(-(6 + t * 2.2), -1.5, 2 * (6 + t * 2.2), 3);
    if (f < N) {
      for (const Drop& d : drops) {
        // The factor 1.5 enlarges the whole flight without changing its timing. A drop with vy
        // -4.2 is back at the surface at t = 4.2 / 0.475, about 8.8, so it is last drawn on frame
        // 9. At t 0 y is 0 for each drop, so frame 1 shows none.
        const double x = d.vx * t * 1.5, y = d.vy * t * 1.5 + 0.5 * 0.95 * t * t * 1.5;
        if (y < 0) {
          g.LineStyle(1, Style::Darker(Style::WATER, 0.2), 0.9);
          g.BeginFill(display::Paint::Radial({x, y}, d.r, {{0, Style::WATER_LIGHT}, {1, Style::WATER}}, {x - d.r * 0.3, y - d.r * 0.3}));
          g.DrawCircle(x, y, d.r);
          g.EndFill();
          g.NoLine();
          g.BeginFill(Style::WHITE, 0.9);
          g.DrawCircle(x - d.r * 0.3, y - d.r * 0.3, d.r * 0.35);
          g.EndFill();
        }
      }
    }
    clip.Place(s, f, f);
  }
  // The script is stored inside the clip itself, so it holds a plain pointer; a shared_ptr here
  // would keep the clip alive for ever.
  display::Clip* self = &clip;
  clip.AddFrameScript(N, [self] { self->Stop(); });
}

void RegisterWaterSymbols(SymbolLibrary& library)
{
  Register(library, "aWater", [] { return MakeWater(200, 100); });
  library.Register("aSplash", [] {
    auto clip = std::make_shared<display::Clip>(SPLASH_FRAMES);
    clip->name = "aSplash";
    DrawSplash(*clip);
    return std::static_pointer_cast<display::DisplayObject>(clip);
  });
}

} // namespace artwork
