#include "artwork/AllSymbols.h"
#include "artwork/Style.h"
#include "artwork/SymbolLibrary.h"
#include "artwork/ScreenArt.h"
#include "display/Clip.h"
#include "display/Shape.h"

#include <cmath>
#include <vector>

// The spring garden's pieces, each drawn on the outline its level body uses: `aWoodBall` (a
// turned wooden ball, 80 px across, centred, with an iron eye where its rope is tied),
// `aStand` (a plank 70 × 14 on a post 12 wide, the plank's top centre on the origin, the
// post 176 px down) and `aCactusBed` (230 × 30 of prickly cactus clumps from the top-left
// origin).

namespace artwork {

namespace {

constexpr std::uint32_t CACTUS = 0x5FA34A;
constexpr std::uint32_t CACTUS_DARK = 0x2F6A2A;

display::ClipPtr MakeWoodBall()
{
  constexpr double R = 40;
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aWoodBall", s, "ball");
  auto& g = s->graphics;
  g.LineStyle(2.4, Style::WOOD_DARK);
  g.BeginFill(display::Paint::Radial({0, 0}, R, {{0, Style::Lighter(Style::WOOD, 0.3)}, {0.65, Style::WOOD},
                                                 {1, Style::Darker(Style::WOOD, 0.2)}}, {-13, -15}));
  g.DrawCircle(0, 0, R);
  g.EndFill();
  // Growth rings of the turned wood, off centre, so the ball is seen to roll and swing.
  g.LineStyle(1.3, Style::WOOD_DARK, 0.55);
  for (double r : {8.0, 16.0, 25.0})
    g.DrawEllipse(6 - r * 1.1, 4 - r * 0.9, r * 2.2, r * 1.8);
  g.LineStyle(1.6, Style::Darker(Style::WOOD, 0.3), 0.7);
  g.MoveTo(-R * 0.72, R * 0.3);
  g.CurveTo(-R * 0.2, R * 0.55, R * 0.45, R * 0.52);
  // The iron eye its rope is tied to, up and to one side (where the rope meets the ball).
  g.LineStyle(2, Style::STEEL_DARK);
  g.BeginFill(Style::STEEL);
  g.DrawCircle(-14, -27, 4);
  g.EndFill();
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.45);
  g.DrawEllipse(-24, -30, 18, 10);
  g.EndFill();
  return clip;
}

display::ClipPtr MakeStand()
{
  constexpr double W = 70, T = 14, POST = 12, H = 188;
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aGardenStand", s, "stand");
  auto& g = s->graphics;
  g.LineStyle(2, Style::WOOD_DARK);
  g.BeginFill(Style::Shade({-POST / 2, 0}, {POST / 2, 0}, Style::WOOD, 0.15, 0.2));
  g.DrawRect(-POST / 2, T - 2, POST, H - T + 2);
  g.EndFill();
  // Two braces under the plank.
  g.LineStyle(4, Style::Darker(Style::WOOD, 0.12));
  g.MoveTo(-POST / 2, T + 26);
  g.LineTo(-W / 2 + 8, T);
  g.MoveTo(POST / 2, T + 26);
  g.LineTo(W / 2 - 8, T);
  g.LineStyle(2, Style::WOOD_DARK);
  g.BeginFill(Style::Shade({0, 0}, {0, T}, Style::WOOD, 0.25, 0.12));
  g.DrawRoundRect(-W / 2, 0, W, T, 3);
  g.EndFill();
  g.LineStyle(1.1, Style::WOOD_DARK, 0.6);
  g.MoveTo(-W / 2 + 4, T / 2);
  g.LineTo(W / 2 - 4, T / 2);
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.35);
  g.DrawRoundRect(-W / 2 + 4, 2, W - 8, 3, 1.5);
  g.EndFill();
  return clip;
}

// One cactus clump standing on (x, base): a column of height `h` with arms, spines out.
void Cactus(display::Graphics& g, double x, double base, double h, int arms)
{
  g.LineStyle(2, CACTUS_DARK);
  g.BeginFill(Style::Shade({x - 8, 0}, {x + 8, 0}, CACTUS, 0.25, 0.15));
  g.DrawRoundRect(x - 8, base - h, 16, h + 4, 8);
  if (arms & 1)
    g.DrawRoundRect(x - 19, base - h * 0.8, 9, h * 0.45, 4.5);
  if (arms & 2)
    g.DrawRoundRect(x + 10, base - h * 0.9, 9, h * 0.5, 4.5);
  g.EndFill();
  if (arms & 1) {
    g.BeginFill(CACTUS);
    g.DrawRect(-10 + x - 1, base - h * 0.4, 4, 6);
    g.EndFill();
  }
  // Spines: short pale strokes along the column's edges, the danger read at a glance.
  g.LineStyle(1.2, 0xFFF6D0);
  for (double y = base - h + 5; y < base - 2; y += 6) {
    g.MoveTo(x - 8, y);
    g.LineTo(x - 13, y - 2);
    g.MoveTo(x + 8, y + 3);
    g.LineTo(x + 13, y + 1);
  }
  g.LineStyle(1, CACTUS_DARK, 0.6);
  g.MoveTo(x, base - h + 4);
  g.LineTo(x, base);
  g.NoLine();
  g.BeginFill(0xFF6FA8);
  g.DrawCircle(x, base - h - 1, 3);
  g.EndFill();
}

display::ClipPtr MakeCactusBed()
{
  constexpr double W = 230, H = 30;
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aCactusBed", s, "cactusBed");
  auto& g = s->graphics;
  // Sand heaped under the clumps.
  g.LineStyle(1.5, Style::SAND_DARK);
  g.BeginFill(Style::SAND);
  g.MoveTo(0, H);
  for (int i = 0; i <= 12; ++i)
    g.LineTo(W * i / 12, H - 6 - 3 * std::sin(i * PI / 3));
  g.LineTo(W, H);
  g.ClosePath();
  g.EndFill();
  const double xs[] = {22, 82, 148, 208};
  const double hs[] = {28, 24, 30, 25};
  const int arms[] = {3, 2, 1, 3};
  for (int i = 0; i < 4; ++i)
    Cactus(g, xs[i], H - 5, hs[i], arms[i]);
  return clip;
}

} // namespace

void RegisterGardenSymbols(SymbolLibrary& library)
{
  Register(library, "aWoodBall", MakeWoodBall);
  Register(library, "aGardenStand", MakeStand);
  Register(library, "aCactusBed", MakeCactusBed);
}

} // namespace artwork
