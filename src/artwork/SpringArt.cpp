/*
 * Draws three spring symbols as vector shapes and registers a maker for each under its symbol
 * name. Each maker has ShapeClip fill in the shape and return its clip, paints through the shape's
 * graphics and hands back the clip. Paint order is stacking order, so later fills cover earlier
 * ones, and a line style stays in force until the next LineStyle or NoLine.
 */
#include "artwork/SpringArt.h"

#include "artwork/AllSymbols.h"
#include "artwork/Style.h"
#include "artwork/SymbolLibrary.h"
#include "artwork/ScreenArt.h"
#include "display/Shape.h"

namespace artwork {

namespace {

// Yellow and dark warning stripes across a strip.
void Stripes(display::Graphics& g, double x0, double x1, double y0, double y1)
{
  g.NoLine();
  g.BeginFill(Style::INK, 0.85);
  const double h = y1 - y0;
  // Each stripe leans right by the strip's height, which puts its sides at 45°. For the board's
  // tip, 46 to 66 across and 10 high, x = 48 passes (58 < 66) and x = 58 ends the loop (68), so
  // one stripe is drawn.
  for (double x = x0 + 2; x + h < x1; x += 10)
    g.DrawPolygon({{x, y1}, {x + h, y0}, {x + h + 4, y0}, {x + 4, y1}});
  g.EndFill();
}

} // namespace

display::ClipPtr MakeAngularSpring()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aAngularSpring", s, "board");
  auto& g = s->graphics;
  g.LineStyle(2, Style::WOOD_DARK);
  g.BeginFill(Style::Shade({0, -6}, {0, 6}, Style::WOOD, 0.3, 0.1));
  g.DrawRoundRect(5.25, -6, 62.85, 12, 4);
  g.EndFill();
  g.NoLine();
  g.BeginFill(Style::YELLOW);
  g.DrawRoundRect(46, -5, 20, 10, 3);
  g.EndFill();
  Stripes(g, 46, 66, -5, 5);
  g.LineStyle(1, Style::WOOD_DARK, 0.6);
  g.MoveTo(10, 0);
  g.LineTo(42, 0);
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.35);
  g.DrawRoundRect(8, -4.5, 36, 3, 1.5);
  g.EndFill();
  // The hinge: a steel bracket and a bolt on the origin.
  g.LineStyle(1.5, Style::STEEL_DARK);
  // Drawn after the board so that it hides the board's left end, from 5.25 to 11.
  g.BeginFill(Style::STEEL);
  g.DrawRoundRect(-5, -7, 16, 14, 4);
  g.EndFill();
  Style::GlossyCircle(g, 0, 0, 4, Style::RED);
  return clip;
}

display::ClipPtr MakeLinearSpring()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aLinearSpring", s, "plate");
  auto& g = s->graphics;
  g.LineStyle(2, Style::OutlineOf(Style::RED));
  g.BeginFill(Style::Shade({0, -6}, {0, 6}, Style::RED, 0.3, 0.15));
  g.DrawRoundRect(-30, -6, 60, 12, 4);
  g.EndFill();
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.9);
  g.DrawRoundRect(-26, -4.5, 52, 3, 1.5);
  g.EndFill();
  g.BeginFill(Style::Darker(Style::RED, 0.3));
  for (double x : {-22.0, 22.0})
    g.DrawCircle(x, 2, 1.6);
  g.EndFill();
  return clip;
}

display::ClipPtr MakeSpringCoil()
{
  constexpr double H = 45, W = 17;
  constexpr int TURNS = 6;
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aSpring", s, "coil");
  auto& g = s->graphics;
  // The back of each turn first, darker, then the front.
  const double step = (H - 6) / TURNS;
  g.LineStyle(3.2, Style::STEEL_DARK);
  for (int i = 0; i < TURNS; ++i) {
    // With step = 39 / 6 = 6.5, turn 0 goes back from (17, -3) to (-17, -6.25), and its front half
    // returns to (17, -9.5), where turn 1 starts. The two loops must share this formula or the
    // wire breaks at the sides.
    const double y = -3 - i * step;
    g.MoveTo(W, y);
    g.LineTo(-W, y - step / 2);
  }
  g.LineStyle(3.6, Style::Lighter(Style::STEEL, 0.2));
  for (int i = 0; i < TURNS; ++i) {
    const double y = -3 - i * step - step / 2;
    g.MoveTo(-W, y);
    g.LineTo(W, y - step / 2);
  }
  g.LineStyle(1.2, Style::WHITE, 0.8);
  for (int i = 0; i < TURNS; ++i) {
    const double y = -3 - i * step - step / 2;
    g.MoveTo(-W + 3, y - 1.2);
    g.LineTo(W - 3, y - step / 2 - 0.8);
  }
  // Foot and cap.
  g.LineStyle(1.5, Style::STEEL_DARK);
  g.BeginFill(Style::STEEL);
  // These go on last to hide the wire's two ends, at y = -3 and y = -42.
  g.DrawRoundRect(-W - 3, -4, 2 * W + 6, 4, 2);
  g.DrawRoundRect(-W - 3, -H, 2 * W + 6, 4, 2);
  g.EndFill();
  return clip;
}

void RegisterSpringSymbols(SymbolLibrary& library)
{
  Register(library, "aAngularSpring", MakeAngularSpring);
  Register(library, "aLinearSpring", MakeLinearSpring);
  Register(library, "aSpring", MakeSpringCoil);
}

} // namespace artwork
