/*
 * Builds the deadly props and the two ground pieces as vector shapes inside named clips. Small
 * helpers paint a spike, a footing and a slab of soil into whatever graphics object they are
 * handed, and the factories layer them back to front, since later drawing covers earlier drawing.
 * Heights above the ground line are negative y. A factory call creates a new clip, so two
 * instances share no drawing. Motion is limited to the saw, whose teeth turn on a child timeline.
 * The registration function at the end binds the factories to their symbol names and fixes a size
 * for the two that need one.
 */
#include "artwork/HazardArt.h"

#include "artwork/AllSymbols.h"
#include "artwork/Style.h"
#include "artwork/SymbolLibrary.h"
#include "artwork/ScreenArt.h"
#include "display/Shape.h"

#include <cmath>
#include <numbers>

namespace artwork {

namespace {

// One steel spike with a red-hot tip, base centred at (cx, 0).
void Spike(display::Graphics& g, double cx, double halfWidth, double height)
{
  g.LineStyle(1.2, Style::STEEL_DARK);
  g.BeginFill(display::Paint::Linear({cx - halfWidth, 0}, {cx + halfWidth, 0},
                                     {{0, Style::Lighter(Style::STEEL, 0.5)}, {0.5, Style::STEEL}, {1, Style::STEEL_DARK}}));
  g.DrawPolygon({{cx - halfWidth, 0}, {cx, -height}, {cx + halfWidth, 0}});
  g.EndFill();
  g.NoLine();
  g.BeginFill(Style::DANGER);
  // The red tip is the top 32% of the spike, a smaller copy of the same triangle, so its lower
  // corners land on the steel edges. For halfWidth 6 and height 18 they sit at cx ± 1.92, y =
  // -12.24.
  const double t = 0.32;
  g.DrawPolygon({{cx - halfWidth * t, -height * (1 - t)}, {cx, -height}, {cx + halfWidth * t, -height * (1 - t)}});
  g.EndFill();
}

// A block under the spikes' feet.
void Footing(display::Graphics& g, double x0, double x1)
{
  g.LineStyle(1.2, Style::STEEL_DARK);
  g.BeginFill(Style::Darker(Style::STEEL, 0.1));
  // Spans y = -3 to y = 1, so it overlaps the spike bases and reaches 1 px below the ground line.
  g.DrawRoundRect(x0, -3, x1 - x0, 4, 1.5);
  g.EndFill();
}

void Soil(display::Graphics& g, double w, double h, std::uint32_t fill, double alpha)
{
  g.NoLine();
  g.BeginFill(display::Paint::Linear({0, 0}, {0, h}, {{0, Style::Lighter(fill, 0.1), alpha}, {1, Style::Darker(fill, 0.15), alpha}}));
  g.DrawRoundRect(0, 0, w, h, 8);
  g.EndFill();
}

} // namespace

display::ClipPtr MakeSpikes()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aSpikes", s, "spikes");
  Footing(s->graphics, 0, 48);
  // Centres 6, 18, 30 and 42 with a half width of 6 make neighbouring bases touch and fill the
  // footing from 0 to 48. Change the step, the half width and the footing together.
  for (int i = 0; i < 4; ++i)
    Spike(s->graphics, 6 + i * 12, 6, 18);
  return clip;
}

display::ClipPtr MakeSpike()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aSpike", s, "spike");
  Spike(s->graphics, 0, 6, 18);
  return clip;
}

display::ClipPtr MakeSaw()
{
  constexpr int FRAMES = 8;
  constexpr double R = 24;
  auto clip = std::make_shared<display::Clip>();
  clip->name = "aSaw";
  auto blade = std::make_shared<display::Clip>(FRAMES);
  blade->name = "blade";
  auto teeth = ScreenArt::NewShape("teeth");
  auto& g = teeth->graphics;
  g.LineStyle(1.5, Style::STEEL_DARK);
  g.BeginFill(display::Paint::Radial({0, 0}, R, {{0, Style::WHITE}, {0.5, Style::STEEL}, {1, Style::Darker(Style::STEEL, 0.15)}},
                                     {-6, -8}));
  constexpr int TEETH = 16;
  std::vector<display::Point> outline;
  // Each tooth is a root point at radius 19 followed by a tip at radius 24. The pitch is 2π/16,
  // about 0.393 rad, and the tip sits 0.26 rad along it, past the middle, which gives the teeth
  // their rake.
  for (int i = 0; i < TEETH; ++i) {
    const double a = i * 2 * std::numbers::pi / TEETH;
    outline.push_back({(R - 5) * std::cos(a), (R - 5) * std::sin(a)});
    outline.push_back({R * std::cos(a + 0.26), R * std::sin(a + 0.26)});
  }
  g.DrawPolygon(outline);
  g.EndFill();
  g.NoLine();
  g.BeginFill(Style::DANGER, 0.85);
  for (int i = 0; i < TEETH; ++i) {
    const double a = i * 2 * std::numbers::pi / TEETH;
    // The second corner repeats the outline's tip formula, so the red stays on the steel points;
    // change the 0.26 in both places.
    g.DrawPolygon({{(R - 4) * std::cos(a + 0.1), (R - 4) * std::sin(a + 0.1)},
                   {R * std::cos(a + 0.26), R * std::sin(a + 0.26)},
                   {(R - 3) * std::cos(a + 0.2), (R - 3) * std::sin(a + 0.2)}});
  }
  g.EndFill();
  g.LineStyle(1.2, Style::STEEL_DARK, 0.8);
  for (int i = 0; i < 3; ++i) {
    const double a = i * 2 * std::numbers::pi / 3;
    g.MoveTo(7 * std::cos(a), 7 * std::sin(a));
    g.CurveTo(12 * std::cos(a + 0.6), 12 * std::sin(a + 0.6), 15 * std::cos(a + 0.2), 15 * std::sin(a + 0.2));
  }
  g.LineStyle(1.5, Style::STEEL_DARK);
  g.BeginFill(Style::DANGER);
  g.DrawCircle(0, 0, 5);
  g.EndFill();
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.7);
  g.DrawCircle(-1.5, -1.5, 1.5);
  g.EndFill();
  auto t = blade->Place(teeth, 1, FRAMES);
  display::Pose from, to;
  // Over eight frames the blade advances two tooth pitches, 45°, or 5.625° a frame. The last key
  // stops one step short, at 39.375°, because the next step would give the same tooth outline as
  // frame 1; keying the full 45° would show that pose twice.
  to.rotation = (360.0 / TEETH) * (FRAMES - 1) / FRAMES * 2;
  blade->Key(t.get(), 1, from);
  blade->Key(t.get(), FRAMES, to);
  clip->AddChild(blade);
  return clip;
}

display::ClipPtr MakeHideLand(double w, double h)
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aHideLand", s, "cover");
  auto& g = s->graphics;
  Soil(g, w, h, Style::EARTH, 1);
  // Pebbles and roots, so the cover reads as solid ground.
  g.NoLine();
  // One pebble for every 900 square px: a 200 × 100 cover gets 22.
  for (int i = 0; i < static_cast<int>(w * h / 900); ++i) {
    // The remainders scatter the pebbles without random numbers, so a given size looks the same
    // each time. With w over 20 and h over 24, x stays below w - 10 and y below h - 8, and the
    // largest pebble, 9 × 6, still fits inside the slab.
    const double x = 10 + std::fmod(i * 37.7, w - 20), y = 16 + std::fmod(i * 23.3, h - 24);
    g.BeginFill(i % 3 ? Style::EARTH_DARK : Style::Lighter(Style::EARTH, 0.25), 0.7);
    g.DrawEllipse(x, y, 6 + i % 4, 4 + i % 3);
    g.EndFill();
  }
  // Outlined again after the pebbles, with no fill open, so that the edge lies over them.
  g.LineStyle(2.5, Style::EARTH_DARK);
  g.DrawRoundRect(0, 0, w, h, 8);
  g.LineStyle(9, Style::GRASS_DARK);
  g.MoveTo(3, 2);
  g.LineTo(w - 3, 2);
  // The same path as the 9 px dark stroke, but 6 px wide, which leaves a 1.5 px dark rim on each
  // side of the grass.
  g.LineStyle(6, Style::GRASS);
  g.MoveTo(3, 2);
  g.LineTo(w - 3, 2);
  g.LineStyle(1.5, Style::Lighter(Style::GRASS, 0.35));
  g.MoveTo(4, 0.5);
  g.LineTo(w - 4, 0.5);
  return clip;
}

display::ClipPtr MakeTunnel(double w, double h)
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aTunnel", s, "passage");
  auto& g = s->graphics;
  Soil(g, w, h, Style::EARTH_DARK, 1);
  // The passage: a dark tube with a lit floor, through the middle of the piece.
  const double top = h * 0.28, bottom = h * 0.86;
  g.NoLine();
  g.BeginFill(display::Paint::Linear({0, top}, {0, bottom}, {{0, 0x2B1A10}, {0.7, 0x4A2E1A}, {1, 0x6B4526}}));
  // A corner radius of half the height rounds the ends fully. For h = 100 the tube runs from y =
  // 28 to y = 86 with a radius of 29.
  g.DrawRoundRect(0, top, w, bottom - top, (bottom - top) / 2);
  g.EndFill();
  g.LineStyle(2, Style::Lighter(Style::EARTH, 0.2), 0.8);
  g.MoveTo(6, bottom - 1);
  g.LineTo(w - 6, bottom - 1);
  // Lanterns along the roof.
  for (double x = 30; x < w - 10; x += 70) {
    // The cord at the end of the previous pass set a line style, so it is cleared here or later
    // lanterns would be outlined.
    g.NoLine();
    g.BeginFill(display::Paint::Radial({x, top + 10}, 12, {{0, Style::YELLOW, 0.7}, {1, Style::YELLOW, 0}}));
    g.DrawCircle(x, top + 10, 12);
    g.EndFill();
    g.BeginFill(Style::YELLOW);
    g.DrawCircle(x, top + 10, 3);
    g.EndFill();
    g.LineStyle(1, Style::SHADOW);
    g.MoveTo(x, top);
    // Stops at the upper edge of the lamp, whose centre is at top + 10 with radius 3.
    g.LineTo(x, top + 7);
  }
  g.LineStyle(2.5, Style::SHADOW, 0.6);
  g.DrawRoundRect(0, 0, w, h, 8);
  return clip;
}

void RegisterHazardSymbols(SymbolLibrary& library)
{
  Register(library, "aSpikes", MakeSpikes);
  Register(library, "aSpike", MakeSpike);
  Register(library, "aSaw", MakeSaw);
  // The lambda supplies the width and height, as the symbol is created without arguments. Keep
  // both sizes equal, so that the passage fits beneath the cover.
  Register(library, "aHideLand", [] { return MakeHideLand(200, 100); });
  Register(library, "aTunnel", [] { return MakeTunnel(200, 100); });
}

} // namespace artwork
