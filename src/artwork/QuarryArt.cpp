#include "artwork/QuarryArt.h"

#include "artwork/Style.h"
#include "artwork/SymbolLibrary.h"
#include "artwork/ScreenArt.h"
#include "display/Clip.h"
#include "display/Shape.h"

namespace artwork {

namespace {

// Accent of the quarry: the machines' warning paint.
constexpr std::uint32_t HAZARD_YELLOW = 0xF2C230;


// A steel girder between two points, drawn as a strip of width w with cross bracing.
void Girder(display::Graphics& g, double x, double y, double w, double h)
{
  g.LineStyle(1.5, Style::STEEL_DARK);
  g.BeginFill(w > h ? Style::TopLit(y, y + h, Style::STEEL)
                    : Style::Shade({x, 0}, {x + w, 0}, Style::STEEL, 0.3, 0.25));
  g.DrawRect(x, y, w, h);
  g.EndFill();
  g.LineStyle(1, Style::STEEL_DARK, 0.7);
  const bool across = w > h;
  const double span = across ? w : h, step = across ? h : w;
  for (double t = 0; t + step <= span + 0.1; t += step) {
    if (across) {
      g.MoveTo(x + t, y);
      g.LineTo(x + t + step, y + h);
    } else {
      g.MoveTo(x, y + t);
      g.LineTo(x + w, y + t + step);
    }
  }
}

display::ClipPtr MakeBlock()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aQuarryBlock", s);
  auto& g = s->graphics;
  g.LineStyle(2, Style::OutlineOf(Style::STONE));
  g.BeginFill(Style::TopLit(-20, 20, Style::STONE));
  g.DrawPolygon({{-20, -18}, {-18, -20}, {18, -20}, {20, -18}, {20, 18}, {18, 20}, {-18, 20}, {-20, 18}});
  g.EndFill();
  // Chisel marks and a crack: a block cut from the face.
  g.LineStyle(1, Style::STONE_DARK, 0.7);
  for (double x : {-12.0, -4.0, 4.0, 12.0}) {
    g.MoveTo(x, -16);
    g.LineTo(x - 2, -11);
  }
  g.MoveTo(6, 4);
  g.LineTo(10, 10);
  g.LineTo(8, 17);
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.35);
  g.DrawRoundRect(-16, -18, 32, 3, 1.5);
  g.EndFill();
  // The sling round the block and the ring the rope is tied to.
  g.LineStyle(2.5, Style::WOOD_DARK);
  g.MoveTo(-14, -20);
  g.LineTo(0, -25);
  g.LineTo(14, -20);
  g.LineStyle(2, Style::STEEL_DARK);
  g.BeginFill(Style::STEEL);
  g.DrawCircle(0, -25, 3);
  g.EndFill();
  return clip;
}

display::ClipPtr MakeLift()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aQuarryLift", s);
  auto& g = s->graphics;
  g.LineStyle(2, Style::OutlineOf(Style::WOOD));
  g.BeginFill(Style::TopLit(-8, 8, Style::WOOD));
  g.DrawRect(-60, -8, 120, 16);
  g.EndFill();
  g.LineStyle(1, Style::WOOD_DARK, 0.6);
  for (double x = -30; x < 60; x += 30) {
    g.MoveTo(x, -6);
    g.LineTo(x, 6);
  }
  // The steel frame: end shoes that run on the tower's posts, and a strap underneath.
  g.LineStyle(1.5, Style::STEEL_DARK);
  g.BeginFill(Style::TopLit(-10, 10, Style::STEEL));
  g.DrawRoundRect(-64, -10, 10, 20, 3);
  g.DrawRoundRect(54, -10, 10, 20, 3);
  g.DrawRect(-54, 6, 108, 4);
  g.EndFill();
  Style::Bolt(g, -59, 0);
  Style::Bolt(g, 59, 0);
  // The lever's base, bolted on top of the plank.
  g.LineStyle(1.5, Style::STEEL_DARK);
  g.BeginFill(Style::TopLit(-12, -8, Style::STEEL));
  g.DrawRoundRect(-30, -12, 20, 5, 2);
  g.EndFill();
  return clip;
}

display::ClipPtr MakeHammer()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aHammer", s);
  auto& g = s->graphics;
  g.LineStyle(1.5, Style::STEEL_DARK);
  g.BeginFill(Style::Shade({-7, 0}, {7, 0}, Style::STEEL, 0.3, 0.25));
  g.DrawRect(-7, -200, 14, 322); // drawn on up into the beam; the body's rod stops at -150
  g.EndFill();
  // The head: heavy steel with a band of warning paint.
  g.LineStyle(2, Style::OutlineOf(Style::STEEL_DARK));
  g.BeginFill(Style::TopLit(120, 160, Style::STEEL_DARK));
  g.DrawRoundRect(-26, 120, 52, 40, 4);
  g.EndFill();
  g.NoLine();
  g.BeginFill(HAZARD_YELLOW);
  g.DrawRect(-25, 128, 50, 9);
  g.EndFill();
  g.BeginFill(Style::SHADOW);
  for (double x = -22; x < 24; x += 12)
    g.DrawPolygon({{x, 137}, {x + 5, 128}, {x + 10, 128}, {x + 5, 137}});
  g.EndFill();
  g.BeginFill(Style::WHITE, 0.35);
  g.DrawRoundRect(-22, 122, 44, 3, 1.5);
  g.EndFill();
  Style::Bolt(g, -18, 150, 2.2);
  Style::Bolt(g, 18, 150, 2.2);
  // The collar where the rod meets the head.
  g.LineStyle(1.5, Style::STEEL_DARK);
  g.BeginFill(Style::STEEL);
  g.DrawRoundRect(-11, 112, 22, 9, 2);
  g.EndFill();
  return clip;
}

display::ClipPtr MakeHammerHouse()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aHammerHouse", s);
  auto& g = s->graphics;
  for (double x : {-192.0, 180.0})
    Girder(g, x, 0, 12, 380);
  Girder(g, -198, -14, 396, 20);
  // The drive: a wheel over each hammer's rod, 130 px apart.
  for (double x : {-130.0, 0.0, 130.0}) {
    Style::Hub(g, x, -4, 12, 3);
  }
  return clip;
}

display::ClipPtr MakeJib()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aQuarryJib", s);
  auto& g = s->graphics;
  Girder(g, -70, -6, 12, 280);
  Girder(g, -70, -10, 80, 10);
  g.LineStyle(2, Style::WOOD_DARK);
  g.MoveTo(-64, 50);
  g.LineTo(4, -2);
  // The pulley the rope hangs from.
  Style::Hub(g, 0, -2, 6, 2);
  return clip;
}

display::ClipPtr MakeLiftTower()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aLiftTower", s);
  auto& g = s->graphics;
  for (double x : {-70.0, 58.0})
    Girder(g, x, 0, 12, 440);
  Girder(g, -76, -12, 152, 14);
  for (double x : {-64.0, 64.0}) {
    Style::Hub(g, x, -5, 7, 2.5);
  }
  return clip;
}

display::ClipPtr MakeSign()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aQuarrySign", s);
  auto& g = s->graphics;
  g.LineStyle(1.5, Style::WOOD_DARK);
  g.BeginFill(Style::WOOD_DARK);
  g.DrawRect(-2.5, -44, 5, 48);
  g.EndFill();
  g.LineStyle(2, Style::OutlineOf(HAZARD_YELLOW));
  g.BeginFill(Style::TopLit(-66, -38, HAZARD_YELLOW));
  g.DrawPolygon({{0, -70}, {26, -40}, {-26, -40}});
  g.EndFill();
  // A hammer on the warning sign.
  g.NoLine();
  g.BeginFill(Style::SHADOW);
  g.DrawRect(-1.5, -62, 3, 12);
  g.DrawRoundRect(-7, -51, 14, 6, 1.5);
  g.EndFill();
  return clip;
}

} // namespace

void RegisterQuarrySymbols(SymbolLibrary& library)
{
  Register(library, "aQuarryBlock", MakeBlock);
  Register(library, "aQuarryLift", MakeLift);
  Register(library, "aHammer", MakeHammer);
  Register(library, "aHammerHouse", MakeHammerHouse);
  Register(library, "aQuarryJib", MakeJib);
  Register(library, "aLiftTower", MakeLiftTower);
  Register(library, "aQuarrySign", MakeSign);
}

} // namespace artwork
