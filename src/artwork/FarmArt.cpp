#include "artwork/AllSymbols.h"
#include "artwork/Style.h"
#include "artwork/SymbolLibrary.h"
#include "artwork/ScreenArt.h"
#include "display/Clip.h"
#include "display/Shape.h"

#include <cmath>
#include <vector>

// The farm's pieces, each drawn on the outline its level body uses: `aPig` (the pig standing
// on the ground at the origin, facing left, 146 × 62), `aTrestle` (the seesaw's wooden
// triangle, its apex on the origin, 100 wide and 136 tall), `aSeesaw` (the plank, 370 × 14
// centred on its pivot), `aHeavyBall` (a cast-iron ball 70 px across, centred), `aLift` (the
// lift's deck, 110 × 16 centred) and `aLoft` (the hayloft's floor, 412 × 16 from the top-left
// origin).

namespace artwork {

namespace {

constexpr std::uint32_t PIG = 0xFFA9C0;
constexpr std::uint32_t PIG_DARK = 0xC9657E;
constexpr std::uint32_t HAY = 0xF2CF5C;
constexpr std::uint32_t HAY_DARK = 0xB98F2E;

std::vector<display::Point> PigOutline()
{
  std::vector<display::Point> p{{-58, -42}};
  for (int a = 200; a <= 340; a += 20)
    p.push_back({62 * std::cos(a * PI / 180), -40 + 30 * std::sin(a * PI / 180)});
  for (display::Point q : std::vector<display::Point>{{62, -34}, {56, -18}, {50, 0}, {36, 0}, {34, -12}, {-22, -12}, {-24, 0},
                                                     {-38, 0}, {-42, -16}, {-70, -24}, {-82, -30}, {-84, -44}, {-76, -58}, {-60, -62}})
    p.push_back(q);
  return p;
}

display::ClipPtr MakePig()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aPig", s, "pig");
  auto& g = s->graphics;
  // The far legs, darker, behind the body.
  g.LineStyle(2, PIG_DARK);
  g.BeginFill(Style::Darker(PIG, 0.12));
  g.DrawRoundRect(20, -16, 12, 16, 3);
  g.DrawRoundRect(-36, -16, 12, 16, 3);
  g.EndFill();
  g.LineStyle(2.4, PIG_DARK);
  g.BeginFill(display::Paint::Radial({-10, -50}, 80, {{0, Style::Lighter(PIG, 0.25)}, {0.6, PIG}, {1, Style::Darker(PIG, 0.12)}}));
  g.DrawPolygon(PigOutline());
  g.EndFill();
  // Hooves.
  g.NoLine();
  g.BeginFill(0x7A4A3A);
  g.DrawRect(37, -4, 12, 4);
  g.DrawRect(-37, -4, 12, 4);
  g.EndFill();
  // The ear flopping forward, the eye, the snout with its nostrils, a smile.
  g.LineStyle(2, PIG_DARK);
  g.BeginFill(Style::Darker(PIG, 0.08));
  g.DrawPolygon({{-58, -60}, {-50, -76}, {-44, -58}});
  g.EndFill();
  g.BeginFill(Style::Lighter(PIG, 0.15));
  g.DrawEllipse(-92, -46, 16, 20);
  g.EndFill();
  g.NoLine();
  g.BeginFill(PIG_DARK);
  g.DrawEllipse(-88, -41, 4, 6);
  g.DrawEllipse(-83, -41, 4, 6);
  g.EndFill();
  g.BeginFill(Style::INK);
  g.DrawCircle(-64, -48, 3.2);
  g.EndFill();
  g.BeginFill(Style::WHITE);
  g.DrawCircle(-65, -49, 1.1);
  g.EndFill();
  g.LineStyle(1.6, PIG_DARK);
  g.MoveTo(-78, -28);
  g.CurveTo(-72, -24, -66, -29);
  // A pink cheek and the curly tail.
  g.NoLine();
  g.BeginFill(0xFF7FA6, 0.5);
  g.DrawCircle(-66, -36, 5);
  g.EndFill();
  g.LineStyle(2.2, PIG_DARK);
  g.MoveTo(61, -46);
  g.CubicTo(72, -52, 76, -40, 68, -40);
  g.CubicTo(62, -40, 66, -50, 74, -50);
  // The gloss along the back.
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.35);
  g.DrawEllipse(-30, -66, 56, 9);
  g.EndFill();
  return clip;
}

display::ClipPtr MakeTrestle()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aTrestle", s, "trestle");
  auto& g = s->graphics;
  g.LineStyle(2, Style::WOOD_DARK);
  g.BeginFill(Style::TopLit(0, 136, Style::WOOD, Style::SOFT));
  g.DrawPolygon({{0, 0}, {50, 136}, {-50, 136}});
  g.EndFill();
  // Cross boards and the iron pin the plank turns on.
  g.LineStyle(3, Style::Darker(Style::WOOD, 0.2));
  g.MoveTo(-22, 60);
  g.LineTo(22, 60);
  g.MoveTo(-36, 100);
  g.LineTo(36, 100);
  g.LineStyle(1.5, Style::STEEL_DARK);
  g.BeginFill(Style::STEEL);
  g.DrawCircle(0, 0, 6);
  g.EndFill();
  return clip;
}

display::ClipPtr MakeSeesaw()
{
  constexpr double L = 370, T = 14;
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aSeesaw", s, "seesaw");
  auto& g = s->graphics;
  g.LineStyle(2, Style::WOOD_DARK);
  g.BeginFill(Style::TopLit(-T / 2, T / 2, Style::WOOD, Style::SOFT));
  g.DrawRoundRect(-L / 2, -T / 2, L, T, 4);
  g.EndFill();
  g.LineStyle(1.1, Style::WOOD_DARK, 0.6);
  for (double x = -L / 2 + 42; x < L / 2 - 10; x += 42) {
    g.MoveTo(x, -T / 2 + 1);
    g.LineTo(x, T / 2 - 1);
  }
  // The iron band over the pivot.
  g.LineStyle(1.5, Style::STEEL_DARK);
  g.BeginFill(Style::STEEL);
  g.DrawRect(-9, -T / 2 - 1, 18, T + 2);
  g.EndFill();
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.35);
  g.DrawRoundRect(-L / 2 + 5, -T / 2 + 2, L - 10, 3, 1.5);
  g.EndFill();
  return clip;
}

display::ClipPtr MakeHeavyBall()
{
  constexpr double R = 35;
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aHeavyBall", s, "heavyBall");
  auto& g = s->graphics;
  g.LineStyle(2.4, Style::SHADOW);
  g.BeginFill(display::Paint::Radial({0, 0}, R, {{0, 0x8A98A6}, {0.6, 0x4A5663}, {1, 0x262D36}}, {-11, -13}));
  g.DrawCircle(0, 0, R);
  g.EndFill();
  // A cast seam and rivets, so it is seen to roll.
  g.LineStyle(1.5, 0x262D36, 0.8);
  g.MoveTo(-R, 0);
  g.CurveTo(0, 10, R, 0);
  g.NoLine();
  g.BeginFill(0x8A98A6);
  for (int i = 0; i < 5; ++i)
    g.DrawCircle(-24 + 12 * i, 3 + (i == 0 || i == 4 ? -1.5 : 1.5), 1.8);
  g.EndFill();
  // The lifting eye on top.
  g.LineStyle(3, 0x262D36);
  g.DrawEllipse(-7, -R - 8, 14, 12);
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.45);
  g.DrawEllipse(-22, -27, 18, 10);
  g.EndFill();
  return clip;
}

display::ClipPtr MakeLift()
{
  constexpr double W = 110, T = 16;
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aLift", s, "lift");
  auto& g = s->graphics;
  // Iron shoes at both ends, where the deck runs on the shaft's posts.
  g.LineStyle(1.5, Style::STEEL_DARK);
  g.BeginFill(Style::STEEL);
  g.DrawRoundRect(-W / 2 - 4, -T / 2 - 6, 8, T + 12, 2);
  g.DrawRoundRect(W / 2 - 4, -T / 2 - 6, 8, T + 12, 2);
  g.EndFill();
  g.LineStyle(2, Style::WOOD_DARK);
  g.BeginFill(Style::TopLit(-T / 2, T / 2, Style::WOOD, Style::SOFT));
  g.DrawRoundRect(-W / 2, -T / 2, W, T, 3);
  g.EndFill();
  g.LineStyle(2.5, Style::STEEL_DARK);
  g.MoveTo(-W / 2 + 3, T / 2 - 3);
  g.LineTo(W / 2 - 3, T / 2 - 3);
  // The plate's frame on the deck.
  g.LineStyle(1.5, Style::STEEL_DARK);
  g.BeginFill(Style::Darker(Style::STEEL, 0.15));
  g.DrawRect(12, -T / 2 - 2, 44, 3);
  g.EndFill();
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.35);
  g.DrawRoundRect(-W / 2 + 4, -T / 2 + 2, W - 8, 3, 1.5);
  g.EndFill();
  return clip;
}

display::ClipPtr MakeLoft()
{
  constexpr double W = 412, T = 16;
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aLoft", s, "loft");
  auto& g = s->graphics;
  // Loose hay lying on the floor boards.
  g.LineStyle(1.5, HAY_DARK);
  g.BeginFill(HAY);
  g.MoveTo(0, 2);
  for (int i = 0; i <= 24; ++i)
    g.LineTo(W * i / 24, -3 - 2.5 * std::sin(i * 1.7));
  g.LineTo(W, 2);
  g.ClosePath();
  g.EndFill();
  g.LineStyle(2, Style::WOOD_DARK);
  g.BeginFill(Style::TopLit(0, T, Style::WOOD, Style::SOFT));
  g.DrawRect(0, 0, W, T);
  g.EndFill();
  g.LineStyle(1.1, Style::WOOD_DARK, 0.6);
  for (double x = 48; x < W; x += 48) {
    g.MoveTo(x, 1);
    g.LineTo(x, T - 1);
  }
  return clip;
}

} // namespace

void RegisterFarmSymbols(SymbolLibrary& library)
{
  Register(library, "aPig", MakePig);
  Register(library, "aTrestle", MakeTrestle);
  Register(library, "aSeesaw", MakeSeesaw);
  Register(library, "aHeavyBall", MakeHeavyBall);
  Register(library, "aLift", MakeLift);
  Register(library, "aLoft", MakeLoft);
}

} // namespace artwork
