#include "artwork/AllSymbols.h"
#include "artwork/Style.h"
#include "artwork/SymbolLibrary.h"
#include "artwork/ScreenArt.h"
#include "display/Clip.h"
#include "display/Shape.h"

#include <cmath>
#include <vector>

// The pieces of the skull cave, each drawn on the outline its level body uses:
// `aSkull` (a carved wooden skull, 45 × 39 centred, the jaw flat on the ground),
// `aGateUpper` / `aGateLower` (steel leaves 22 × 70 hanging from / standing on a hinge at the
// origin, teeth at the free end, so the closed pair bites like a jaw) and `aStarShow`
// (a lamp in a stone socket, 30 px across, centred: `off` dark, `on` a burning gold star).

namespace artwork {

namespace {

constexpr std::uint32_t HOLE = 0x2A1A14;
constexpr std::uint32_t TOOTH = 0xF2EAD6;

std::vector<display::Point> StarPoints(double cx, double cy, double outer, double inner)
{
  std::vector<display::Point> p;
  for (int i = 0; i < 10; ++i) {
    const double a = -PI / 2 + i * PI / 5;
    const double r = i % 2 ? inner : outer;
    p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return p;
}

display::ClipPtr MakeSkull()
{
  constexpr double HW = 32, HH = 28, SCALE = 0.7;
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aSkull", s, "skull");
  auto& g = s->graphics;
  // The cranium: a dome down to the cheekbones, with the jaw below it.
  std::vector<display::Point> head;
  // A broad, flat crown: the body it is drawn on is a step to stand on.
  for (int a = 180; a >= 0; a -= 10)
    head.push_back({HW * std::cos(a * PI / 180), -HH * std::pow(std::sin(a * PI / 180), 0.22)});
  head.push_back({HW, 8});
  head.push_back({HW - 4, 16});
  head.push_back({-HW + 4, 16});
  head.push_back({-HW, 8});
  const std::vector<display::Point> jaw{{-HW + 4, 14}, {HW - 4, 14}, {HW - 6, HH - 3}, {HW - 9, HH}, {-HW + 9, HH}, {-HW + 6, HH - 3}};
  const auto lit = display::Paint::Radial({-8, -12}, 48, {{0, Style::Lighter(Style::WOOD, 0.3)}, {0.6, Style::WOOD},
                                                          {1, Style::Darker(Style::WOOD, 0.2)}});
  g.LineStyle(2.2, Style::WOOD_DARK);
  g.BeginFill(display::Paint::Linear({0, 12}, {0, HH}, {{0, Style::WOOD}, {1, Style::Darker(Style::WOOD, 0.25)}}));
  g.DrawPolygon(jaw);
  g.EndFill();
  g.BeginFill(lit);
  g.DrawPolygon(head);
  g.EndFill();
  // Grain along the dome.
  g.LineStyle(1, Style::WOOD_DARK, 0.45);
  for (double r : {18.0, 24.0}) {
    g.MoveTo(-r, -2);
    g.CurveTo(0, -2 - r * 1.15, r, -2);
  }
  // The eye holes, deep and dark, with a glint of the lamps in them.
  g.LineStyle(1.5, Style::WOOD_DARK);
  g.BeginFill(HOLE);
  g.DrawEllipse(-21, -8, 16, 14);
  g.DrawEllipse(5, -8, 16, 14);
  g.EndFill();
  g.NoLine();
  g.BeginFill(Style::GOLD, 0.8);
  g.DrawCircle(-11, -3, 1.8);
  g.DrawCircle(15, -3, 1.8);
  g.EndFill();
  // The nose: an upturned heart of two holes.
  g.BeginFill(HOLE);
  g.DrawPolygon({{0, 3}, {-4, 10}, {0, 8.5}, {4, 10}});
  g.EndFill();
  // Teeth on both jaws, the upper row over the lower.
  g.LineStyle(1, Style::WOOD_DARK);
  g.BeginFill(TOOTH);
  for (int i = 0; i < 6; ++i) {
    const double x = -15 + i * 5;
    g.DrawRoundRect(x, 11, 5, 6, 1.2);
    g.DrawRoundRect(x, 17.5, 5, 5, 1.2);
  }
  g.EndFill();
  // A gloss on the crown.
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.28);
  g.DrawEllipse(-18, -25, 20, 7);
  g.EndFill();
  // Drawn at 64 × 56, shown at the size of the body: light enough to push.
  s->scaleX = s->scaleY = SCALE;
  return clip;
}

// A steel leaf of the gate. `upper` hangs from the hinge at the origin, the other stands on it.
display::ClipPtr MakeGate(bool upper)
{
  constexpr double T = 22, L = 70;
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip(upper ? "aGateUpper" : "aGateLower", s, "leaf");
  auto& g = s->graphics;
  const double dir = upper ? 1 : -1; // toward the free end
  // The teeth first, so the plate's edge covers their roots.
  g.LineStyle(1.4, Style::STEEL_DARK);
  g.BeginFill(TOOTH);
  for (double x : {-7.0, 0.0, 7.0}) {
    const double base = dir * (L - 12), tip = dir * L;
    g.DrawPolygon({{x - 3.4, base}, {x + 3.4, base}, {x + 0.6, tip}, {x - 0.6, tip}});
  }
  g.EndFill();
  const double y0 = upper ? -2 : -(L - 10), h = L - 8;
  g.LineStyle(2, Style::STEEL_DARK);
  g.BeginFill(Style::SideLit(-T / 2, T / 2, Style::STEEL, {0.35, 0.45, 0.25}));
  g.DrawRoundRect(-T / 2, y0, T, h, 3);
  g.EndFill();
  // Bands across the leaf, a warning stripe at the bite and the hinge's bolt.
  g.LineStyle(1.2, Style::STEEL_DARK, 0.7);
  for (double k : {0.3, 0.55}) {
    g.MoveTo(-T / 2 + 1, dir * L * k);
    g.LineTo(T / 2 - 1, dir * L * k);
  }
  g.NoLine();
  g.BeginFill(Style::DANGER);
  g.DrawRect(-T / 2 + 1.5, upper ? L - 15 : -(L - 9), T - 3, 6);
  g.EndFill();
  Style::Bolt(g, 0, dir * L * 0.42, 1.6);
  Style::GlossyCircle(g, 0, 0, 5, Style::STEEL);
  Style::Bolt(g, 0, 0, 1.8);
  g.BeginFill(Style::WHITE, 0.35);
  g.DrawRect(-T / 2 + 2, y0 + 3, 2.5, h - 6);
  g.EndFill();
  return clip;
}

// A lamp for one gold star: frame 1 `off`, frame 2 `on`.
display::ClipPtr MakeStarShow()
{
  auto clip = std::make_shared<display::Clip>(2);
  clip->name = "aStarShow";
  clip->AddLabel(1, "off");
  clip->AddLabel(2, "on");
  auto socket = ScreenArt::NewShape("socket");
  {
    auto& g = socket->graphics;
    g.LineStyle(2, Style::STONE_DARK);
    g.BeginFill(display::Paint::Radial({-4, -5}, 17, {{0, Style::Lighter(Style::STONE, 0.2)}, {1, Style::Darker(Style::STONE, 0.2)}}));
    g.DrawCircle(0, 0, 15);
    g.EndFill();
    g.LineStyle(1.5, Style::SHADOW);
    g.BeginFill(0x241C22);
    g.DrawCircle(0, 0, 11);
    g.EndFill();
  }
  clip->Place(socket, 1, 2);
  auto dark = ScreenArt::NewShape("dark");
  {
    auto& g = dark->graphics;
    g.LineStyle(1.2, 0x6B5A3A);
    g.BeginFill(0x3E3326);
    g.DrawPolygon(StarPoints(0, 0.5, 8.5, 3.6));
    g.EndFill();
  }
  clip->Place(dark, 1, 1);
  auto lit = ScreenArt::NewShape("lit");
  {
    auto& g = lit->graphics;
    g.NoLine();
    g.BeginFill(Style::YELLOW, 0.25);
    g.DrawCircle(0, 0, 21);
    g.EndFill();
    g.BeginFill(display::Paint::Radial({0, 0}, 11, {{0, 0xFFF6C8}, {1, 0xE89A1A}}));
    g.DrawCircle(0, 0, 11);
    g.EndFill();
    g.LineStyle(1.2, Style::OutlineOf(Style::GOLD));
    g.BeginFill(Style::GOLD);
    g.DrawPolygon(StarPoints(0, 0.5, 9, 3.8));
    g.EndFill();
    g.NoLine();
    g.BeginFill(Style::WHITE, 0.7);
    g.DrawCircle(-2.5, -2.5, 1.6);
    g.EndFill();
  }
  clip->Place(lit, 2, 2);
  clip->GotoAndStop(1);
  return clip;
}

} // namespace

void RegisterSkullCaveSymbols(SymbolLibrary& library)
{
  Register(library, "aSkull", MakeSkull);
  Register(library, "aGateUpper", [] { return MakeGate(true); });
  Register(library, "aGateLower", [] { return MakeGate(false); });
  Register(library, "aStarShow", MakeStarShow);
}

} // namespace artwork
