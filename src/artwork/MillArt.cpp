#include "artwork/AllSymbols.h"
#include "artwork/Style.h"
#include "artwork/SymbolLibrary.h"
#include "artwork/ScreenArt.h"
#include "display/Clip.h"
#include "display/Shape.h"

#include <cmath>
#include <vector>

// The moving pieces of the old mill, each drawn on the outline its level body uses:
// `aCrate` (56 × 50, centred), `aGear` (10 teeth, 60 px to the tips, 50 to the roots, centred),
// `aBridgeLeft` / `aBridgeRight` (16 × 150, standing up from a hinge at the origin, the plank
// left / right of it), `aAxe` (the handle, hanging from the pivot at the origin to y 120) and
// `aAxeBlade` (the head, its neck on the origin, edge down).

namespace artwork {

namespace {

display::ClipPtr MakeCrate()
{
  constexpr double W = 56, H = 50;
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aCrate", s, "crate");
  auto& g = s->graphics;
  g.LineStyle(2, Style::WOOD_DARK);
  g.BeginFill(Style::TopLit(-H / 2, H / 2, Style::WOOD, Style::SOFT));
  g.DrawRoundRect(-W / 2, -H / 2, W, H, 4);
  g.EndFill();
  // Boards, a frame and a cross brace: a mill crate of flour sacks.
  g.LineStyle(1.2, Style::WOOD_DARK, 0.6);
  for (double y : {-H / 6, H / 6}) {
    g.MoveTo(-W / 2 + 6, y);
    g.LineTo(W / 2 - 6, y);
  }
  g.LineStyle(5, Style::Darker(Style::WOOD, 0.18));
  g.MoveTo(-W / 2 + 7, H / 2 - 7);
  g.LineTo(W / 2 - 7, -H / 2 + 7);
  g.LineStyle(2, Style::WOOD_DARK);
  g.DrawRoundRect(-W / 2 + 3, -H / 2 + 3, W - 6, H - 6, 3);
  for (double x : {-W / 2 + 7, W / 2 - 7})
    for (double y : {-H / 2 + 7, H / 2 - 7})
      Style::Bolt(g, x, y, 1.8);
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.3);
  g.DrawRoundRect(-W / 2 + 6, -H / 2 + 4, W - 12, 3, 1.5);
  g.EndFill();
  return clip;
}

std::vector<display::Point> GearOutline(double tip, double root, int teeth)
{
  std::vector<display::Point> p;
  const double step = 2 * PI / teeth;
  for (int i = 0; i < teeth; ++i) {
    const double a = i * step;
    for (auto [d, r] : {std::pair{-0.25, root}, {-0.14, tip}, {0.14, tip}, {0.25, root}})
      p.push_back({r * std::cos(a + d * step), r * std::sin(a + d * step)});
  }
  return p;
}

display::ClipPtr MakeGear()
{
  constexpr double TIP = 60, ROOT = 50;
  constexpr int TEETH = 10;
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aGear", s, "gear");
  auto& g = s->graphics;
  g.LineStyle(2.2, Style::WOOD_DARK);
  g.BeginFill(display::Paint::Radial({0, 0}, TIP, {{0, Style::Lighter(Style::WOOD, 0.2)}, {0.7, Style::WOOD},
                                                   {1, Style::Darker(Style::WOOD, 0.15)}}, {-14, -18}));
  g.DrawPolygon(GearOutline(TIP, ROOT, TEETH));
  g.EndFill();
  // The rim, six spokes with the gaps between them, the iron hub: it reads as a wheel turning.
  g.LineStyle(1.5, Style::WOOD_DARK, 0.7);
  g.DrawCircle(0, 0, ROOT - 7);
  g.NoLine();
  g.BeginFill(Style::Darker(Style::WOOD, 0.45));
  for (int i = 0; i < 6; ++i) {
    const double a0 = i * PI / 3 + 0.22, a1 = (i + 1) * PI / 3 - 0.22;
    std::vector<display::Point> gap;
    for (int k = 0; k <= 6; ++k) {
      const double a = a0 + (a1 - a0) * k / 6;
      gap.push_back({(ROOT - 12) * std::cos(a), (ROOT - 12) * std::sin(a)});
    }
    for (int k = 6; k >= 0; --k) {
      const double a = a0 + (a1 - a0) * k / 6 + (k == 0 ? 0.12 : k == 6 ? -0.12 : 0);
      gap.push_back({17 * std::cos(a), 17 * std::sin(a)});
    }
    g.DrawPolygon(gap);
  }
  g.EndFill();
  g.LineStyle(2, Style::STEEL_DARK);
  g.BeginFill(display::Paint::Radial({0, 0}, 13, {{0, Style::WHITE}, {0.5, Style::STEEL}, {1, Style::STEEL_DARK}}, {-4, -4}));
  g.DrawCircle(0, 0, 13);
  g.EndFill();
  for (int i = 0; i < 4; ++i)
    Style::Bolt(g, 8 * std::cos(i * PI / 2 + PI / 4), 8 * std::sin(i * PI / 2 + PI / 4), 1.6);
  g.NoLine();
  g.BeginFill(0x2A2140);
  g.DrawCircle(0, 0, 3.5);
  g.EndFill();
  return clip;
}

// A drawbridge half standing up from its hinge at the origin; `side` −1 puts the plank left of it.
display::ClipPtr MakeBridge(int side)
{
  constexpr double T = 16, L = 150;
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip(side < 0 ? "aBridgeLeft" : "aBridgeRight", s, "bridge");
  auto& g = s->graphics;
  const double x0 = side < 0 ? -T : 0;
  g.LineStyle(2, Style::WOOD_DARK);
  g.BeginFill(Style::Shade({x0, 0}, {x0 + T, 0}, Style::WOOD, 0.2, 0.12));
  g.DrawRoundRect(x0, -L, T, L, 3);
  g.EndFill();
  // Boards across (they are the deck once it is down) and two iron straps along.
  g.LineStyle(1.2, Style::WOOD_DARK, 0.65);
  for (double y = -L + 15; y < -4; y += 15) {
    g.MoveTo(x0 + 1.5, y);
    g.LineTo(x0 + T - 1.5, y);
  }
  g.LineStyle(2.5, Style::STEEL_DARK);
  g.MoveTo(x0 + 4, -L + 6);
  g.LineTo(x0 + 4, -4);
  for (double y = -L + 12; y < -4; y += 30)
    Style::Bolt(g, x0 + 4, y, 1.5);
  // The hinge and the chain ring at the free end.
  g.LineStyle(1.5, Style::STEEL_DARK);
  g.BeginFill(Style::STEEL);
  g.DrawCircle(side < 0 ? 0 : 0, 0, 4.5);
  g.EndFill();
  g.NoLine();
  g.BeginFill(Style::STEEL_DARK);
  g.DrawCircle(0, 0, 1.8);
  g.EndFill();
  g.LineStyle(2, Style::STEEL_DARK);
  g.DrawCircle(x0 + T / 2, -L + 5, 3);
  return clip;
}

display::ClipPtr MakeAxe()
{
  constexpr double L = 120;
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aAxe", s, "handle");
  auto& g = s->graphics;
  g.LineStyle(2, Style::WOOD_DARK);
  g.BeginFill(Style::Shade({-6, 0}, {6, 0}, Style::WOOD, 0.25, 0.15));
  g.DrawPolygon({{-6, -8}, {6, -8}, {5, L}, {-5, L}});
  g.EndFill();
  g.LineStyle(1, Style::WOOD_DARK, 0.5);
  g.MoveTo(-1.5, 6);
  g.CurveTo(1, L / 2, -1, L - 6);
  // Iron bands and the pivot ring.
  g.LineStyle(1.5, Style::STEEL_DARK);
  g.BeginFill(Style::STEEL);
  for (double y : {L * 0.45, L - 10.0})
    g.DrawRect(-6.5, y, 13, 5);
  g.EndFill();
  g.BeginFill(display::Paint::Radial({0, 0}, 9, {{0, Style::WHITE}, {0.5, Style::STEEL}, {1, Style::STEEL_DARK}}, {-3, -3}));
  g.DrawCircle(0, 0, 9);
  g.EndFill();
  g.NoLine();
  g.BeginFill(0x2A2140);
  g.DrawCircle(0, 0, 3);
  g.EndFill();
  return clip;
}

std::vector<display::Point> BladeOutline()
{
  std::vector<display::Point> p{{-10, -6}, {10, -6}, {22, 2}, {34, 10}};
  for (int a = 80; a >= -80; a -= 20)
    p.push_back({38 * std::sin(a * PI / 180), 8 + 27 * std::cos(a * PI / 180)});
  p.push_back({-34, 10});
  p.push_back({-22, 2});
  return p;
}

display::ClipPtr MakeAxeBlade()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aAxeBlade", s, "blade");
  auto& g = s->graphics;
  g.LineStyle(2, Style::STEEL_DARK);
  g.BeginFill(display::Paint::Linear({0, -6}, {0, 35}, {{0, Style::STEEL_DARK}, {0.45, Style::STEEL}, {1, Style::WHITE}}));
  g.DrawPolygon(BladeOutline());
  g.EndFill();
  // The honed edge: a bright band along the arc with a red warning line inside it.
  std::vector<display::Point> edge;
  for (int a = 76; a >= -76; a -= 8)
    edge.push_back({33 * std::sin(a * PI / 180), 8 + 22 * std::cos(a * PI / 180)});
  g.NoLine();
  g.LineStyle(2.5, Style::DANGER, 0.9);
  g.MoveTo(edge.front().x, edge.front().y);
  for (const auto& q : edge)
    g.LineTo(q.x, q.y);
  // The socket round the handle's end.
  g.LineStyle(1.5, Style::STEEL_DARK);
  g.BeginFill(Style::Darker(Style::STEEL, 0.2));
  g.DrawRoundRect(-9, -8, 18, 14, 3);
  g.EndFill();
  Style::Bolt(g, 0, -1, 2.2);
  return clip;
}

} // namespace

void RegisterMillSymbols(SymbolLibrary& library)
{
  Register(library, "aCrate", MakeCrate);
  Register(library, "aGear", MakeGear);
  Register(library, "aBridgeLeft", [] { return MakeBridge(-1); });
  Register(library, "aBridgeRight", [] { return MakeBridge(1); });
  Register(library, "aAxe", MakeAxe);
  Register(library, "aAxeBlade", MakeAxeBlade);
}

} // namespace artwork
