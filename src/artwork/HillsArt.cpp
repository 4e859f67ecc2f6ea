/*
 * Draws two wooden moving pieces, a thick beam and a thin plank, and registers them by name. Each
 * is a single static shape centred on its origin and painted back to front: timber, then grain and
 * fittings, then a gloss strip along the top.
 */
#include "artwork/AllSymbols.h"
#include "artwork/Style.h"
#include "artwork/SymbolLibrary.h"
#include "artwork/ScreenArt.h"
#include "display/Clip.h"
#include "display/Shape.h"

// The moving wood of the hills: the balk `aBalk` (120 × 36) and the shuttle plank
// `aShuttle` (120 × 16), both centred on their origin.

namespace artwork {

namespace {

// Shared by both pieces, so that their wood is lit alike.
constexpr Style::Lighting WOOD_LIT{0.25, 0.55, 0.12};

display::ClipPtr MakeBalk()
{
  constexpr double W = 120, H = 36;
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aBalk", s, "beam");
  auto& g = s->graphics;
  g.LineStyle(2, Style::WOOD_DARK);
  g.BeginFill(Style::TopLit(-H / 2, H / 2, Style::WOOD, WOOD_LIT));
  g.DrawRoundRect(-W / 2, -H / 2, W, H, 5);
  g.EndFill();
  // Grain along the beam, a knot, and the growth rings on its sawn ends.
  g.LineStyle(1.2, Style::WOOD_DARK, 0.55);
  for (double y : {-9.0, -1.0, 7.0}) {
    g.MoveTo(-W / 2 + 12, y);
    // The control point bends the grain away from the middle: the line at y = -9 bows up to a
    // control height of -11.5, the one at 7 down to 9.5.
    g.CurveTo(-10, y + (y < 0 ? -2.5 : 2.5), W / 2 - 12, y);
  }
  g.NoLine();
  g.BeginFill(Style::WOOD_DARK, 0.8);
  g.DrawEllipse(18, -6, 10, 6);
  g.EndFill();
  for (double side : {-1.0, 1.0}) {
    // The end caps are centred at x = ±53 and 10 px wide, so they stop 2 px inside the beam's ends
    // at ±60.
    const double cx = side * (W / 2 - 7);
    g.LineStyle(1.5, Style::WOOD_DARK);
    g.BeginFill(Style::Lighter(Style::WOOD, 0.35));
    g.DrawRoundRect(cx - 5, -H / 2 + 2, 10, H - 4, 4);
    g.EndFill();
    g.LineStyle(1, Style::WOOD_DARK, 0.7);
    g.DrawEllipse(cx - 2.5, -6, 5, 12);
  }
  // Gloss along the top.
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.3);
  // Runs from x = -46 to 46, just short of the end caps, which begin at ±48.
  g.DrawRoundRect(-W / 2 + 14, -H / 2 + 3, W - 28, 4, 2);
  g.EndFill();
  return clip;
}

display::ClipPtr MakeShuttle()
{
  constexpr double W = 120, H = 16;
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aShuttle", s, "plank");
  auto& g = s->graphics;
  // Three boards on two cross bars.
  g.LineStyle(1.5, Style::WOOD_DARK);
  g.BeginFill(Style::Darker(Style::WOOD, 0.25));
  // The bars go in first, at y = 4 to 10. The boards end at y = 6 and hide their upper part,
  // leaving 4 px in view below.
  g.DrawRect(-W / 2 + 14, H / 2 - 4, 10, 6);
  g.DrawRect(W / 2 - 24, H / 2 - 4, 10, 6);
  g.EndFill();
  for (int i = 0; i < 3; ++i) {
    const double x0 = -W / 2 + i * W / 3;
    g.LineStyle(2, Style::WOOD_DARK);
    g.BeginFill(Style::TopLit(-H / 2, H / 2 - 2, Style::WOOD, WOOD_LIT));
    // Each board is inset by half a pixel on both sides, which leaves a 1 px gap between
    // neighbours.
    g.DrawRoundRect(x0 + 0.5, -H / 2, W / 3 - 1, H - 2, 3);
    g.EndFill();
    g.LineStyle(1, Style::WOOD_DARK, 0.5);
    g.MoveTo(x0 + 6, -1);
    g.LineTo(x0 + W / 3 - 8, -1);
    Style::Nail(g, x0 + 6, 2.5);
    Style::Nail(g, x0 + W / 3 - 6, 2.5);
  }
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.35);
  g.DrawRoundRect(-W / 2 + 4, -H / 2 + 1.5, W - 8, 2.5, 1.2);
  g.EndFill();
  return clip;
}

} // namespace

void RegisterHillsSymbols(SymbolLibrary& library)
{
  Register(library, "aBalk", MakeBalk);
  Register(library, "aShuttle", MakeShuttle);
}

} // namespace artwork
