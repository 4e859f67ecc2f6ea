/*
 * Draws the moving parts of the docks around their origins and registers a maker for each under
 * its symbol name. The hatch and the lift deck share one plank drawing and lay their steel
 * fittings over it, so the plank has to come first. Only the pulley wheel is animated; the other
 * three are single drawings that rely on being moved or turned from outside.
 */
#include "artwork/DocksArt.h"

#include "artwork/AllSymbols.h"
#include "artwork/Style.h"
#include "artwork/SymbolLibrary.h"
#include "artwork/ScreenArt.h"
#include "display/Shape.h"

#include <cmath>

namespace artwork {

namespace {

constexpr int WHEEL_FRAMES = 12;


// A plank with grain lines and darker ends, centred on the origin.
void Plank(display::Graphics& g, double w, double h)
{
  g.LineStyle(2, Style::WOOD_DARK);
  g.BeginFill(Style::Shade({0, -h / 2}, {0, h / 2}, Style::WOOD, 0.25, 0.15));
  g.DrawRoundRect(-w / 2, -h / 2, w, h, 3);
  g.EndFill();
  g.LineStyle(1, Style::WOOD_DARK, 0.55);
  for (double y : {-h / 6, h / 6}) {
    g.MoveTo(-w / 2 + 6, y);
    g.LineTo(w / 2 - 6, y);
  }
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.35);
  g.DrawRoundRect(-w / 2 + 3, -h / 2 + 1.5, w - 6, 2, 1);
  g.EndFill();
}

} // namespace

display::ClipPtr MakePulleyWheel()
{
  constexpr double R = 14;
  auto clip = std::make_shared<display::Clip>(WHEEL_FRAMES);
  clip->name = "aPulleyWheel";
  auto bracket = ScreenArt::NewShape("bracket");
  auto& b = bracket->graphics;
  b.LineStyle(2, Style::STEEL_DARK);
  b.BeginFill(Style::STEEL);
  // The arm runs from the axle up to -26 and the plate below covers -32 to -25, so they overlap by
  // 1 and leave no gap.
  b.DrawPolygon({{-6, 0}, {6, 0}, {4, -R - 12}, {-4, -R - 12}});
  b.EndFill();
  b.BeginFill(Style::Darker(Style::STEEL, 0.2));
  b.DrawRoundRect(-14, -R - 18, 28, 7, 2);
  b.EndFill();
  // The bracket is a separate child without keys, so it stays upright while the wheel turns.
  clip->Place(bracket, 1, WHEEL_FRAMES);
  auto wheel = ScreenArt::NewShape("wheel");
  auto& g = wheel->graphics;
  g.LineStyle(2, Style::SHADOW);
  g.BeginFill(0x3A3442);
  g.DrawCircle(0, 0, R);
  g.EndFill();
  g.NoLine();
  g.BeginFill(display::Paint::Radial({0, 0}, R - 3, {{0, Style::Lighter(Style::STEEL, 0.4)}, {1, Style::STEEL}}, {-3, -3}));
  g.DrawCircle(0, 0, R - 3.5);
  g.EndFill();
  g.LineStyle(2.2, Style::STEEL_DARK);
  for (int i = 0; i < 6; ++i) {
    const double a = i * PI / 3;
    g.MoveTo(2.5 * std::cos(a), 2.5 * std::sin(a));
    g.LineTo((R - 4) * std::cos(a), (R - 4) * std::sin(a));
  }
  g.NoLine();
  g.BeginFill(Style::RED);
  g.DrawCircle(0, 0, 3);
  g.EndFill();
  g.BeginFill(Style::WHITE, 0.7);
  g.DrawCircle(-1, -1, 1);
  g.EndFill();
  auto w = clip->Place(wheel, 1, WHEEL_FRAMES);
  // Six spokes: a sixth of a turn per loop joins up.
  display::Pose from, to;
  // 60 × 11 / 12 = 55°, or 5° per frame over the 11 steps. The wrap to frame 1 is then another 5°
  // step for the spokes. Ending on 60° would show the same spoke position twice and make the wheel
  // stutter.
  to.rotation = 60.0 * (WHEEL_FRAMES - 1) / WHEEL_FRAMES;
  clip->Key(w.get(), 1, from);
  clip->Key(w.get(), WHEEL_FRAMES, to);
  // The wheel is handed over at rest; whoever uses it has to start it.
  clip->Stop();
  return clip;
}

display::ClipPtr MakeSteelBall()
{
  constexpr double R = 35;
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aSteelBall", s, "ball");
  auto& g = s->graphics;
  Style::GlossyCircle(g, 0, 0, R - 1, Style::STEEL);
  // A welded band and rivets: it reads as heavy.
  g.LineStyle(3, Style::STEEL_DARK, 0.8);
  g.MoveTo(-R + 3, 4);
  g.CurveTo(0, 16, R - 3, 4);
  g.NoLine();
  // The height formula follows the band's sag: the middle bolt sits at 9.2, the next pairs at 7.8
  // and 6.8, and the outer pair at 6.2.
  for (int i = -3; i <= 3; ++i)
    Style::Bolt(g, i * 8.5, 9.2 - std::abs(i) * 1.6 + 0.2 * i * i, 1.7);
  g.BeginFill(Style::WHITE, 0.55);
  g.DrawEllipse(-20, -24, 16, 9);
  g.EndFill();
  return clip;
}

display::ClipPtr MakeHatch()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aHatch", s, "hatch");
  auto& g = s->graphics;
  Plank(g, 120, 16);
  g.LineStyle(1.5, Style::STEEL_DARK);
  g.BeginFill(Style::STEEL);
  g.DrawRect(-60, 5, 120, 3);
  g.EndFill();
  // The row is shifted left of centre so that the last bolt, at 40, leaves room for the handle,
  // which starts at 50.
  for (double x : {-50.0, -20.0, 10.0, 40.0})
    Style::Bolt(g, x, -1);
  // The handle at the outer end.
  g.LineStyle(2, Style::STEEL_DARK);
  g.BeginFill(Style::Lighter(Style::STEEL, 0.2));
  g.DrawRoundRect(50, -4, 7, 8, 2);
  g.EndFill();
  return clip;
}

display::ClipPtr MakeLiftDeck()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aLiftDeck", s, "deck");
  auto& g = s->graphics;
  // Hangers from the rope's hook down to both ends.
  g.LineStyle(1.5, Style::STEEL_DARK);
  // The hangers end at -7, just below the deck's top edge at -8, so the plank drawn later covers
  // their ends.
  g.MoveTo(-41, -7);
  g.LineTo(0, -30);
  g.LineTo(41, -7);
  g.NoLine();
  g.BeginFill(Style::STEEL);
  g.LineStyle(1.5, Style::STEEL_DARK);
  g.DrawCircle(0, -30, 3);
  g.EndFill();
  Plank(g, 94, 16);
  g.LineStyle(1.5, Style::STEEL_DARK);
  g.BeginFill(Style::STEEL);
  g.DrawRoundRect(-47, -8, 8, 16, 2);
  g.DrawRoundRect(39, -8, 8, 16, 2);
  g.EndFill();
  Style::Bolt(g, -43, 0);
  Style::Bolt(g, 43, 0);
  return clip;
}

void RegisterDocksSymbols(SymbolLibrary& library)
{
  Register(library, "aPulleyWheel", MakePulleyWheel);
  Register(library, "aSteelBall", MakeSteelBall);
  Register(library, "aHatch", MakeHatch);
  Register(library, "aLiftDeck", MakeLiftDeck);
}

} // namespace artwork
