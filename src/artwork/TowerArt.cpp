#include "artwork/AllSymbols.h"
#include "artwork/Style.h"
#include "artwork/SymbolLibrary.h"
#include "artwork/ScreenArt.h"
#include "display/Clip.h"
#include "display/Shape.h"

#include <cmath>
#include <numbers>

// The ledges of the tower climb, 50 × 14 with bevelled top corners, the origin in the middle
// of the top surface (where the ball stands): `aLedge` (fixed stone), `aSlideLedge` (a
// brass-rimmed slab that shuttles), `aCrackedLedge` ("live": a split slab that never holds;
// "kill": it breaks and its pieces fall) and `aFadingLedge` ("live": glassy blue; "kill": it
// bursts into sparkles and is gone).

namespace artwork {

namespace {

constexpr double W = 50, H = 14, BEVEL = 4;

std::vector<display::Point> Outline(double dx = 0, double dy = 0, double x0 = -W / 2, double x1 = W / 2)
{
  return {{x0 + BEVEL + dx, dy}, {x1 - BEVEL + dx, dy}, {x1 + dx, BEVEL + dy}, {x1 + dx, H + dy}, {x0 + dx, H + dy},
          {x0 + dx, BEVEL + dy}};
}

void Slab(display::Graphics& g, std::uint32_t fill, std::uint32_t line, double dx = 0, double dy = 0, double alpha = 1)
{
  g.LineStyle(2, line, alpha);
  g.BeginFill(Style::TopLit(dy, dy + H, fill, {0.3, 0.5, 0.18}));
  g.DrawPolygon(Outline(dx, dy));
  g.EndFill();
  // The lit top edge.
  g.LineStyle(1.5, Style::WHITE, 0.45 * alpha);
  g.MoveTo(-W / 2 + BEVEL + 1 + dx, dy + 1.5);
  g.LineTo(W / 2 - BEVEL - 1 + dx, dy + 1.5);
}

display::ClipPtr MakeLedge()
{
  auto clip = std::make_shared<display::Clip>();
  clip->name = "aLedge";
  auto s = ScreenArt::NewShape("slab");
  auto& g = s->graphics;
  Slab(g, Style::STONE, Style::STONE_DARK);
  // Mortar joints between three stones.
  g.LineStyle(1.2, Style::STONE_DARK, 0.7);
  for (double x : {-8.0, 9.0}) {
    g.MoveTo(x, 3);
    g.LineTo(x, H - 1);
  }
  clip->Place(s, 1, 1);
  clip->Stop();
  return clip;
}

display::ClipPtr MakeSlideLedge()
{
  auto clip = std::make_shared<display::Clip>();
  clip->name = "aSlideLedge";
  auto s = ScreenArt::NewShape("slab");
  auto& g = s->graphics;
  Slab(g, Style::WOOD, Style::WOOD_DARK);
  // Brass rims and rivets: the one that moves.
  g.NoLine();
  for (double side : {-1.0, 1.0}) {
    g.BeginFill(Style::GOLD);
    g.DrawRect(side * (W / 2 - 6) - 3, 4, 6, H - 5);
    g.EndFill();
    g.BeginFill(Style::Darker(Style::GOLD, 0.35));
    g.DrawCircle(side * (W / 2 - 6), 8.5, 1.6);
    g.EndFill();
  }
  // Little arrows: it goes both ways.
  g.BeginFill(Style::WHITE, 0.75);
  g.DrawPolygon({{-10, 8.5}, {-5, 5.5}, {-5, 11.5}});
  g.DrawPolygon({{10, 8.5}, {5, 5.5}, {5, 11.5}});
  g.EndFill();
  clip->Place(s, 1, 1);
  clip->Stop();
  return clip;
}

display::ClipPtr MakeCrackedLedge()
{
  constexpr int KILL = 2, LAST = 16;
  auto clip = std::make_shared<display::Clip>(LAST);
  clip->name = "aCrackedLedge";
  clip->AddLabel(1, "live");
  clip->AddLabel(KILL, "kill");
  auto whole = ScreenArt::NewShape("whole");
  {
    auto& g = whole->graphics;
    Slab(g, Style::Mix(Style::STONE, Style::SAND, 0.35), Style::STONE_DARK);
    // A jagged split through the middle and hairline cracks: it will not hold.
    g.LineStyle(2, Style::SHADOW, 0.85);
    g.MoveTo(-2, 0);
    g.LineTo(2, 4);
    g.LineTo(-3, 8);
    g.LineTo(1, H);
    g.LineStyle(1, Style::SHADOW, 0.6);
    g.MoveTo(-14, 2);
    g.LineTo(-9, 7);
    g.LineTo(-12, 11);
    g.MoveTo(15, 3);
    g.LineTo(11, 9);
  }
  clip->Place(whole, 1, 1);
  // Two halves that part and fall, turning, fading out.
  for (int side = -1; side <= 1; side += 2) {
    auto half = ScreenArt::NewShape(side < 0 ? "left" : "right");
    auto& g = half->graphics;
    g.LineStyle(2, Style::STONE_DARK);
    g.BeginFill(Style::Mix(Style::STONE, Style::SAND, 0.35));
    if (side < 0)
      g.DrawPolygon({{-W / 2 + BEVEL, 0}, {-2, 0}, {2, 4}, {-3, 8}, {1, H}, {-W / 2, H}, {-W / 2, BEVEL}});
    else
      g.DrawPolygon({{-2, 0}, {W / 2 - BEVEL, 0}, {W / 2, BEVEL}, {W / 2, H}, {1, H}, {-3, 8}, {2, 4}});
    g.EndFill();
    clip->Place(half, KILL, LAST);
    for (int f = KILL; f <= LAST; ++f) {
      const double t = (f - KILL) / static_cast<double>(LAST - KILL);
      display::Pose pose;
      pose.x = side * 10 * t;
      pose.y = 90 * t * t;
      pose.rotation = side * 50 * t;
      pose.alpha = 1 - t;
      clip->Key(half.get(), f, pose, false);
    }
  }
  // Dust where it broke.
  auto dust = ScreenArt::NewShape("dust");
  dust->graphics.NoLine();
  for (int i = 0; i < 7; ++i) {
    dust->graphics.BeginFill(Style::SAND, 0.6);
    dust->graphics.DrawCircle(-18 + i * 6, 6 + (i % 2) * 4, 3 + (i % 3));
    dust->graphics.EndFill();
  }
  clip->Place(dust, KILL, KILL + 6);
  for (int f = KILL; f <= KILL + 6; ++f) {
    display::Pose pose;
    pose.scaleX = pose.scaleY = 1 + 0.15 * (f - KILL);
    pose.alpha = 1 - (f - KILL) / 7.0;
    clip->Key(dust.get(), f, pose, false);
  }
  clip->AddFrameScript(LAST, [c = clip.get()] { c->Stop(); });
  clip->GotoAndStop(1);
  return clip;
}

display::ClipPtr MakeFadingLedge()
{
  constexpr int KILL = 2, LAST = 12;
  auto clip = std::make_shared<display::Clip>(LAST);
  clip->name = "aFadingLedge";
  clip->AddLabel(1, "live");
  clip->AddLabel(KILL, "kill");
  auto glass = ScreenArt::NewShape("glass");
  {
    auto& g = glass->graphics;
    Slab(g, Style::Mix(Style::BLUE, Style::WATER_LIGHT, 0.5), Style::Darker(Style::BLUE, 0.3), 0, 0, 0.95);
    // Facets: a slab of ice-glass that holds once.
    g.LineStyle(1, Style::WHITE, 0.6);
    g.MoveTo(-14, 2);
    g.LineTo(-6, H - 2);
    g.MoveTo(4, 2);
    g.LineTo(12, H - 2);
  }
  glass->alpha = 0.9;
  clip->Place(glass, 1, 1);
  // It bursts into sparkles that rise and fade.
  for (int i = 0; i < 8; ++i) {
    auto spark = ScreenArt::NewShape("spark");
    auto& g = spark->graphics;
    g.NoLine();
    g.BeginFill(i % 2 ? Style::WHITE : Style::WATER_LIGHT);
    std::vector<display::Point> star;
    for (int k = 0; k < 8; ++k) {
      const double a = k * std::numbers::pi / 4;
      const double r = k % 2 ? 1.5 : 4;
      star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    g.DrawPolygon(star);
    g.EndFill();
    clip->Place(spark, KILL, LAST);
    const double x0 = -21 + i * 6;
    for (int f = KILL; f <= LAST; ++f) {
      const double t = (f - KILL) / static_cast<double>(LAST - KILL);
      display::Pose pose;
      pose.x = x0 + (i % 3 - 1) * 8 * t;
      pose.y = 7 - 26 * t - (i % 2) * 6 * t;
      pose.alpha = 1 - t;
      pose.scaleX = pose.scaleY = 1 - 0.5 * t;
      clip->Key(spark.get(), f, pose, false);
    }
  }
  clip->AddFrameScript(LAST, [c = clip.get()] { c->Stop(); });
  clip->GotoAndStop(1);
  return clip;
}

} // namespace

void RegisterTowerSymbols(SymbolLibrary& library)
{
  Register(library, "aLedge", MakeLedge);
  Register(library, "aSlideLedge", MakeSlideLedge);
  Register(library, "aCrackedLedge", MakeCrackedLedge);
  Register(library, "aFadingLedge", MakeFadingLedge);
}

} // namespace artwork
