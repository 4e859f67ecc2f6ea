/*
 * Draws the forest's swing, cart, tree stand, palisade and plants as still vector shapes, without
 * keyed poses or scripts. Four helpers paint the parts that recur: ropes, logs, leaf clumps and
 * trunks. A maker gets a clip and its shape from ScreenArt::ShapeClip, paints into the shape's
 * graphics and returns the clip. Later strokes cover earlier ones, so the order of the calls
 * decides what hides what, as where canopies are painted over the blunt tops of their trunks.
 */
#include "artwork/ForestArt.h"

#include "artwork/Style.h"
#include "artwork/SymbolLibrary.h"
#include "artwork/ScreenArt.h"
#include "display/Clip.h"
#include "display/Shape.h"

#include <cmath>

namespace artwork {

namespace {

// The forest's own greens and barks, darker and cooler than the hills.
constexpr std::uint32_t LEAF = 0x3E9E3A;
constexpr std::uint32_t LEAF_DEEP = 0x2A7A34;
constexpr std::uint32_t PINE = 0x2E8A56;
constexpr std::uint32_t BARK = 0x8A5A32;
constexpr std::uint32_t ROPE = 0xD8B978;
constexpr std::uint32_t CAP_RED = 0xE8484A;

// The wide dark line goes first and the lighter one over it, which leaves 0.75 px of outline
// showing on either side; the other way round would bury the rope's colour.
void Rope(display::Graphics& g, display::Point a, display::Point b)
{
  g.LineStyle(3.5, Style::OutlineOf(ROPE));
  g.MoveTo(a.x, a.y);
  g.LineTo(b.x, b.y);
  g.LineStyle(2, ROPE);
  g.MoveTo(a.x, a.y);
  g.LineTo(b.x, b.y);
}


// A log lying along x from x0 to x1, centred on y, h thick: bark, a cut face at the right.
void Log(display::Graphics& g, double x0, double x1, double y, double h)
{
  g.LineStyle(2, Style::OutlineOf(BARK));
  g.BeginFill(Style::TopLit(y - h / 2, y + h / 2, BARK));
  g.DrawRoundRect(x0, y - h / 2, x1 - x0, h, h / 2);
  g.EndFill();
  g.LineStyle(1, Style::Darker(BARK, 0.35), 0.7);
  // The grain starts 12 px in and ends short of the cut face: a log from -55 to 55 gets five
  // pairs, at -43, -26, -9, 8 and 25, since 42 is past the limit of 41.
  for (double x = x0 + 12; x < x1 - 14; x += 17) {
    g.MoveTo(x, y - h / 2 + 4);
    g.LineTo(x + 8, y - h / 2 + 5);
    g.MoveTo(x + 5, y + h / 2 - 4);
    g.LineTo(x + 12, y + h / 2 - 5);
  }
  g.LineStyle(1.5, Style::OutlineOf(Style::WOOD));
  g.BeginFill(Style::WOOD);
  // The cut face reaches 0.35 * h past x1, so an 18 px log ends about 6 px further right than
  // asked. The ring drawn next has the same centre, x1 - 0.05 * h.
  g.DrawEllipse(x1 - h * 0.45, y - h / 2 + 1, h * 0.8, h - 2);
  g.EndFill();
  g.LineStyle(1, Style::WOOD_DARK, 0.8);
  g.DrawEllipse(x1 - h * 0.3, y - h / 4, h * 0.5, h / 2);
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.3);
  // The shine is inset by half the thickness at both ends, so the log has to be longer than it is
  // thick for this width to stay positive.
  g.DrawRoundRect(x0 + h / 2, y - h / 2 + 2, x1 - x0 - h, 3, 1.5);
  g.EndFill();
}

// A round clump of leaves: a few overlapping discs, lit from the upper left.
void Canopy(display::Graphics& g, double cx, double cy, double r, std::uint32_t fill)
{
  // Offset x, offset y and radius of the discs as shares of r. The clump spreads past r: sideways
  // 0.55 + 0.6 = 1.15, so r = 70 covers 80.5 px on either side. The large middle disc comes last
  // and hides the outlines where the others meet.
  static const double puffs[][3] = {{-0.55, 0.15, 0.6}, {0.55, 0.2, 0.6}, {0, -0.35, 0.7}, {0, 0.2, 0.75}};
  for (const auto& p : puffs) {
    const double x = cx + p[0] * r, y = cy + p[1] * r, pr = p[2] * r;
    g.LineStyle(2, Style::OutlineOf(fill));
    g.BeginFill(display::Paint::Radial({x - pr * 0.3, y - pr * 0.4}, pr * 1.3,
                                       {{0, Style::Lighter(fill, 0.25)}, {0.6, fill}, {1, Style::Darker(fill, 0.2)}}));
    g.DrawCircle(x, y, pr);
    g.EndFill();
  }
}

void Trunk(display::Graphics& g, double x, double top, double bottom, double w)
{
  g.LineStyle(2, Style::OutlineOf(BARK));
  g.BeginFill(Style::SideLit(x - w / 2, x + w / 2, BARK, {0.2, 0.6, 0.25}));
  // The trunk flares downwards, 2 px in at the top and 3 px out at the bottom on either side: w =
  // 30 gives 26 and 36.
  g.DrawPolygon({{x - w / 2 + 2, top}, {x + w / 2 - 2, top}, {x + w / 2 + 3, bottom}, {x - w / 2 - 3, bottom}});
  g.EndFill();
  g.LineStyle(1, Style::Darker(BARK, 0.35), 0.6);
  for (double y = top + 14; y < bottom - 8; y += 22) {
    g.MoveTo(x - w / 4, y);
    g.LineTo(x - w / 4 + 2, y + 10);
    g.MoveTo(x + w / 5, y + 9);
    g.LineTo(x + w / 5 - 1, y + 18);
  }
}

display::ClipPtr MakeLogSwing()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aLogSwing", s);
  auto& g = s->graphics;
  // The ropes splay from the pivot to ±44 and end at 141, 1 px inside the log's top edge at 149 -
  // 9 = 140, so no gap shows.
  Rope(g, {-4, 0}, {-44, 141});
  Rope(g, {4, 0}, {44, 141});
  Log(g, -55, 55, 149, 18);
  // The rope knots round the log.
  for (double x : {-44.0, 44.0}) {
    g.LineStyle(1.5, Style::OutlineOf(ROPE));
    g.BeginFill(ROPE);
    // 138 to 160 wraps the log, which spans 140 to 158, with 2 px over at both edges.
    g.DrawRoundRect(x - 3.5, 138, 7, 22, 3);
    g.EndFill();
  }
  g.LineStyle(2, Style::STEEL_DARK);
  g.BeginFill(Style::STEEL);
  g.DrawCircle(0, 0, 4.5);
  g.EndFill();
  return clip;
}

display::ClipPtr MakeSwingBough()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aSwingBough", s);
  auto& g = s->graphics;
  Trunk(g, -150, -40, 420, 30);
  // The bough from the trunk out past the pivot, thinning.
  g.LineStyle(2, Style::OutlineOf(BARK));
  g.BeginFill(Style::TopLit(-10, 12, BARK));
  g.MoveTo(-150, -22);
  g.CurveTo(-70, -12, 40, -6);
  g.LineTo(46, 2);
  g.CurveTo(-60, 10, -150, 20);
  g.ClosePath();
  g.EndFill();
  Canopy(g, -150, -80, 70, LEAF_DEEP);
  Canopy(g, -40, -40, 38, LEAF);
  Canopy(g, 40, -22, 26, LEAF);
  return clip;
}

display::ClipPtr MakeCartTruck()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aCartTruck", s);
  auto& g = s->graphics;
  g.LineStyle(2, Style::OutlineOf(Style::STEEL));
  g.BeginFill(Style::TopLit(2, 10, Style::STEEL_DARK));
  // The keel is painted before the bed and starts at 1, under the bed's lower edge at 2, so the
  // two join without a gap.
  g.DrawPolygon({{-24, 1}, {24, 1}, {18, 10}, {-18, 10}});
  g.EndFill();
  g.LineStyle(2, Style::OutlineOf(Style::WOOD));
  g.BeginFill(Style::TopLit(-26, 2, Style::WOOD));
  g.DrawRoundRect(-42, -26, 84, 28, 4);
  g.EndFill();
  g.LineStyle(1, Style::WOOD_DARK, 0.7);
  for (double y : {-17.0, -8.0}) {
    g.MoveTo(-40, y);
    g.LineTo(40, y);
  }
  // Iron corners and a band.
  g.LineStyle(1.5, Style::STEEL_DARK);
  g.BeginFill(Style::STEEL);
  for (double x : {-42.0, 34.0})
    g.DrawRect(x, -26, 8, 28);
  g.EndFill();
  for (double x : {-38.0, 38.0})
    for (double y : {-20.0, -4.0})
      Style::Bolt(g, x, y, 1.5);
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.35);
  g.DrawRoundRect(-33, -24, 66, 3, 1.5);
  g.EndFill();
  return clip;
}

display::ClipPtr MakeCartWheel()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aCartWheel", s);
  auto& g = s->graphics;
  g.LineStyle(2, Style::INK);
  g.BeginFill(display::Paint::Radial({-2, -2}, 10, {{0, Style::STEEL}, {1, Style::STEEL_DARK}}));
  g.DrawCircle(0, 0, 8.5);
  g.EndFill();
  g.LineStyle(1.5, Style::Darker(Style::STEEL_DARK, 0.3));
  // Three lines through the centre, 60 degrees apart, read as six spokes and make the wheel's
  // turning visible.
  for (int i = 0; i < 3; ++i) {
    const double a = i * PI / 3;
    g.MoveTo(-6 * std::cos(a), -6 * std::sin(a));
    g.LineTo(6 * std::cos(a), 6 * std::sin(a));
  }
  Style::Bolt(g, 0, 0, 2.2);
  return clip;
}

display::ClipPtr MakeForestTree()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aForestTree", s);
  auto& g = s->graphics;
  Trunk(g, 0, -120, 6, 22);
  Canopy(g, 0, -150, 62, LEAF_DEEP);
  Canopy(g, 10, -130, 42, LEAF);
  return clip;
}

display::ClipPtr MakeForestPine()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aForestPine", s);
  auto& g = s->graphics;
  Trunk(g, 0, -40, 6, 14);
  for (int i = 0; i < 4; ++i) {
    // Tiers go up from the widest: bases at -30, -64, -98 and -132, half widths 52, 42, 32 and 22.
    // A tier is 58 px tall but the step is 34, so the next one covers the upper 24 px of the tip
    // below.
    const double base = -30 - i * 34, w = 52 - i * 10;
    g.LineStyle(2, Style::OutlineOf(PINE));
    g.BeginFill(Style::TopLit(base - 56, base, i % 2 ? PINE : Style::Darker(PINE, 0.1)));
    g.DrawPolygon({{0, base - 58}, {w, base}, {-w, base}});
    g.EndFill();
  }
  return clip;
}

display::ClipPtr MakeStandTree()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aStandTree", s);
  auto& g = s->graphics;
  Trunk(g, 0, -250, 6, 26);
  Canopy(g, -10, -270, 70, LEAF_DEEP);
  Canopy(g, 30, -250, 40, LEAF);
  return clip;
}

display::ClipPtr MakeTreeStand()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aTreeStand", s);
  auto& g = s->graphics;
  // The struts to the trunk behind.
  g.LineStyle(3, Style::OutlineOf(Style::WOOD_DARK));
  g.MoveTo(-40, 6);
  g.LineTo(0, 40);
  g.MoveTo(30, 6);
  g.LineTo(2, 40);
  g.LineStyle(2, Style::OutlineOf(Style::WOOD));
  g.BeginFill(Style::TopLit(-6, 6, Style::WOOD));
  g.DrawRoundRect(-50, -6, 100, 12, 3);
  g.DrawRoundRect(40, -16, 10, 16, 2);
  g.EndFill();
  g.LineStyle(1, Style::WOOD_DARK, 0.6);
  for (double x = -30; x < 40; x += 20) {
    g.MoveTo(x, -4);
    g.LineTo(x, 4);
  }
  return clip;
}

display::ClipPtr MakePalisade()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aPalisade", s);
  auto& g = s->graphics;
  for (int i = 0; i < 3; ++i) {
    // The middle stake stands 5 px higher, with its tip level with the origin; the shafts end
    // together at 133.
    const double x0 = -15 + i * 10, tip = (i == 1) ? 0 : 5;
    g.LineStyle(1.5, Style::OutlineOf(BARK));
    g.BeginFill(display::Paint::Linear({x0, 0}, {x0 + 10, 0}, {{0, Style::Lighter(BARK, 0.25)}, {1, BARK}}));
    g.DrawPolygon({{x0 + 5, tip}, {x0 + 10, tip + 7}, {x0 + 10, 133}, {x0, 133}, {x0, tip + 7}});
    g.EndFill();
  }
  g.LineStyle(2, Style::OutlineOf(ROPE));
  g.BeginFill(ROPE);
  for (double y : {30.0, 100.0})
    g.DrawRect(-15, y, 30, 5);
  g.EndFill();
  return clip;
}

display::ClipPtr MakeChock()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aChock", s);
  auto& g = s->graphics;
  g.LineStyle(2, Style::OutlineOf(Style::WOOD));
  g.BeginFill(Style::TopLit(-7, 7, Style::WOOD_DARK));
  g.DrawRoundRect(-10, -7, 20, 14, 3);
  g.EndFill();
  g.LineStyle(1, Style::WOOD, 0.8);
  g.DrawEllipse(-5, -4, 10, 8);
  return clip;
}

display::ClipPtr MakeFern()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aFern", s);
  auto& g = s->graphics;
  for (int i = 0; i < 5; ++i) {
    // Fronds fan from 27 to 153 degrees in steps of 31.5, evenly about the upright one at i = 2,
    // whose tip is (0, -20).
    const double a = PI * (0.15 + 0.175 * i);
    const double ex = -std::cos(a) * 22, ey = -std::sin(a) * 20;
    g.LineStyle(1.5, Style::OutlineOf(LEAF));
    g.BeginFill(i % 2 ? LEAF : Style::Lighter(LEAF, 0.15));
    g.MoveTo(0, 0);
    g.CurveTo(ex * 0.5 - 4, ey * 0.6, ex, ey);
    g.CurveTo(ex * 0.5 + 4, ey * 0.4, 0, 0);
    g.EndFill();
  }
  return clip;
}

display::ClipPtr MakeMushroom()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aMushroom", s);
  auto& g = s->graphics;
  g.LineStyle(1.5, Style::OutlineOf(Style::SAND));
  g.BeginFill(0xF6EBD2);
  g.DrawRoundRect(-3, -10, 6, 11, 2);
  g.EndFill();
  g.LineStyle(1.5, Style::OutlineOf(CAP_RED));
  g.BeginFill(Style::TopLit(-18, -8, CAP_RED));
  g.MoveTo(-10, -9);
  // A quadratic curve passes halfway to its control point, so the cap peaks at (-9 - 24) / 2 =
  // -16.5 and not at -24.
  g.CurveTo(0, -24, 10, -9);
  g.ClosePath();
  g.EndFill();
  g.NoLine();
  g.BeginFill(Style::WHITE);
  g.DrawCircle(-4, -13, 1.8);
  g.DrawCircle(3, -15, 1.4);
  g.DrawCircle(6, -11, 1.2);
  g.EndFill();
  return clip;
}

} // namespace

void RegisterForestSymbols(SymbolLibrary& library)
{
  Register(library, "aLogSwing", MakeLogSwing);
  Register(library, "aSwingBough", MakeSwingBough);
  Register(library, "aCartTruck", MakeCartTruck);
  Register(library, "aCartWheel", MakeCartWheel);
  Register(library, "aForestTree", MakeForestTree);
  Register(library, "aForestPine", MakeForestPine);
  Register(library, "aStandTree", MakeStandTree);
  Register(library, "aTreeStand", MakeTreeStand);
  Register(library, "aPalisade", MakePalisade);
  Register(library, "aChock", MakeChock);
  Register(library, "aFern", MakeFern);
  Register(library, "aMushroom", MakeMushroom);
}

} // namespace artwork
