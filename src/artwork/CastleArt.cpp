/*
 * Draws the pieces of a castle yard as vector shapes and hands their makers to the symbol library.
 * The makers don't depend on each other: each one creates a fresh shape, paints it from back to
 * front, since a later fill covers an earlier one, and wraps it in a named clip. Coordinates are
 * local pixels with y growing downwards, and the numbers fix where a piece's origin lies, so
 * shifting them moves the piece wherever it is placed. The clip names match the names registered
 * at the end, so a rename touches both places.
 */
#include "artwork/CastleArt.h"

#include "artwork/AllSymbols.h"
#include "artwork/Style.h"
#include "artwork/SymbolLibrary.h"
#include "artwork/ScreenArt.h"
#include "display/Shape.h"

#include <cmath>

namespace artwork {

namespace {

constexpr std::uint32_t IRON = 0x4A4E5A;
constexpr std::uint32_t IRON_DARK = 0x25262E;
constexpr std::uint32_t WARD = 0x7FD8FF;   // the wards' glow, the level's accent
constexpr std::uint32_t BANNER = 0xC8323C;

} // namespace

display::ClipPtr MakeWreckingBall()
{
  constexpr double R = 35;
  auto s = ScreenArt::NewShape("ball");
  auto& g = s->graphics;
  // The shackle on top, where the last link's pin goes through.
  g.LineStyle(2, IRON_DARK);
  g.BeginFill(IRON);
  // The shackle spans y -37 to -27 and the ball, painted next, starts at about -34, so only the
  // top few pixels stay visible and the rest looks sunk into the iron.
  g.DrawRoundRect(-7, -R - 2, 14, 10, 3);
  g.EndFill();
  Style::GlossyCircle(g, 0, 0, R - 1, IRON);
  // A forged band round the middle and its rivets: heavy.
  g.LineStyle(4, IRON_DARK, 0.85);
  g.MoveTo(-R + 2, -2);
  g.CurveTo(0, 12, R - 2, -2);
  g.NoLine();
  // The rivets follow the sag of the band, whose curve passes y 5 at x 0. For i = 0 the formula
  // gives 5, and for i = ±3 it gives 5 - 5.7 + 1.35 = 0.65 at x ±25.8, close to the curve's 0.7
  // there.
  for (int i = -3; i <= 3; ++i)
    Style::Bolt(g, i * 8.6, 5 - std::abs(i) * 1.9 + 0.15 * i * i, 1.9);
  g.BeginFill(Style::WHITE, 0.45);
  g.DrawEllipse(-21, -25, 17, 9);
  g.EndFill();
  Style::Bolt(g, 0, -R + 3, 2.2);
  return ScreenArt::ClipOf("aWreckingBall", s);
}

display::ClipPtr MakeChainLink()
{
  auto s = ScreenArt::NewShape("link");
  auto& g = s->graphics;
  g.LineStyle(3.2, IRON_DARK);
  // The link runs from y -14 to 1, so it reaches 1 px past its origin. It has no fill, which
  // leaves the middle open.
  g.DrawRoundRect(-3.5, -14, 7, 15, 3.5);
  g.LineStyle(1.6, Style::Lighter(IRON, 0.35));
  // The same outline at half the stroke width leaves 0.8 px of the dark stroke showing on either
  // side as an edge.
  g.DrawRoundRect(-3.5, -14, 7, 15, 3.5);
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.5);
  g.DrawCircle(-2.2, -10.5, 0.9);
  g.EndFill();
  return ScreenArt::ClipOf("aChainLink", s);
}

display::ClipPtr MakeNail()
{
  auto s = ScreenArt::NewShape("nail");
  auto& g = s->graphics;
  std::vector<display::Point> hex;
  // Six corners 60° apart; the extra PI / 6 puts the first at 30°, about (4.8, 2.75), so corners
  // point up and down and the left and right sides stand upright.
  for (int i = 0; i < 6; ++i)
    hex.push_back({5.5 * std::cos(i * PI / 3 + PI / 6), 5.5 * std::sin(i * PI / 3 + PI / 6)});
  g.LineStyle(1.5, IRON_DARK);
  g.BeginFill(display::Paint::Radial({0, 0}, 6, {{0, Style::Lighter(IRON, 0.45)}, {1, IRON}}, {-2, -2}));
  g.DrawPolygon(hex);
  g.EndFill();
  g.NoLine();
  g.BeginFill(IRON_DARK);
  g.DrawCircle(0, 0, 1.6);
  g.EndFill();
  return ScreenArt::ClipOf("aNail", s);
}

display::ClipPtr MakeCastleDoor(bool upper)
{
  auto s = ScreenArt::NewShape("door");
  auto& g = s->graphics;
  // The leaves differ in height, 62 px against 73. The bars, bands and gloss are measured from
  // these two values, but the lip below has its position written out per half, so a change at the
  // seam must be made there too.
  const double top = upper ? -40 : -33, bottom = upper ? 22 : 40;
  // The iron-bound oak leaf.
  g.LineStyle(2, Style::STEEL_DARK);
  g.BeginFill(Style::SideLit(-12, 12, Style::STEEL, {0.15, 0.5, 0.2}));
  g.DrawRect(-12, top, 24, bottom - top);
  g.EndFill();
  // The edge where the halves meet: an iron lip with a tooth.
  g.NoLine();
  g.BeginFill(IRON_DARK);
  if (upper) {
    g.DrawRect(-12, 18, 24, 4);
    g.DrawPolygon({{-3, 18}, {3, 18}, {0, 13}});
  } else {
    g.DrawRect(-12, -33, 24, 4);
    g.DrawPolygon({{-3, -29}, {3, -29}, {0, -24}});
  }
  g.EndFill();
  // Bars and bands.
  g.LineStyle(2.4, IRON, 0.9);
  for (double x : {-6.0, 0.0, 6.0}) {
    g.MoveTo(x, top + 2);
    g.LineTo(x, bottom - 2);
  }
  g.NoLine();
  // The limit of bottom - 4 keeps a 3.5 px band inside the leaf. The upper half gets bands at -32,
  // -16, 0 and 16, the lower one at -25, -9, 7 and 23, as 39 is past its limit of 36.
  for (double y = top + 8; y < bottom - 4; y += 16) {
    g.BeginFill(IRON);
    g.DrawRect(-12, y, 24, 3.5);
    g.EndFill();
    Style::Bolt(g, -9, y + 1.7, 1.3);
    Style::Bolt(g, 9, y + 1.7, 1.3);
  }
  g.BeginFill(Style::WHITE, 0.35);
  g.DrawRect(-10.5, top + 1.5, 2.5, bottom - top - 3);
  g.EndFill();
  return ScreenArt::ClipOf(upper ? "aCastleDoorUp" : "aCastleDoorDown", s);
}

display::ClipPtr MakeWard()
{
  auto s = ScreenArt::NewShape("ward");
  auto& g = s->graphics;
  // The glowing curtain: solid to carts and iron, air to the ball.
  g.NoLine();
  g.BeginFill(display::Paint::Linear({0, 0}, {0, 75}, {{0, WARD}, {1, Style::Lighter(WARD, 0.5)}}));
  // The curtain covers y 6 to 72, reaching 1 px under the cap, which ends at 7, and under the
  // sill, which starts at 71. The stone is painted later and hides both ends, so no gap shows.
  g.DrawRoundRect(3, 6, 24, 66, 6);
  g.EndFill();
  g.BeginFill(Style::WHITE, 0.35);
  g.DrawRoundRect(7, 10, 5, 58, 2.5);
  g.EndFill();
  // Runes down the middle.
  g.LineStyle(1.6, Style::WHITE, 0.9);
  for (double y : {16.0, 34.0, 52.0}) {
    g.MoveTo(15, y);
    g.LineTo(15, y + 10);
    g.MoveTo(11, y + 3);
    g.LineTo(19, y + 7);
  }
  // The stone cap with its crystal, and the sill flush with the ground.
  g.LineStyle(1.5, Style::STONE_DARK);
  g.BeginFill(Style::STONE);
  g.DrawRoundRect(0, 0, 30, 7, 2);
  g.DrawRect(0, 71, 30, 4);
  g.EndFill();
  g.LineStyle(1.2, Style::OutlineOf(WARD));
  g.BeginFill(Style::Lighter(WARD, 0.2));
  g.DrawPolygon({{15, -8}, {20, -1}, {15, 3}, {10, -1}});
  g.EndFill();
  auto clip = ScreenArt::ClipOf("aWard", s);
  // This applies to the whole clip, stone included, on top of the fills' own alpha: the 0.35
  // stripe ends up at about 0.32.
  clip->alpha = 0.9;
  return clip;
}

display::ClipPtr MakeCart()
{
  auto s = ScreenArt::NewShape("cart");
  auto& g = s->graphics;
  g.LineStyle(2, Style::WOOD_DARK);
  g.BeginFill(Style::Shade({0, -9}, {0, 9}, Style::WOOD, 0.2, 0.2));
  g.DrawRoundRect(-50, -9, 100, 18, 3);
  g.EndFill();
  g.LineStyle(1, Style::WOOD_DARK, 0.5);
  g.MoveTo(-46, 0);
  g.LineTo(46, 0);
  // Iron corners and the socket of the spring.
  g.LineStyle(1.5, IRON_DARK);
  g.BeginFill(IRON);
  g.DrawRect(-50, -9, 8, 18);
  g.DrawRect(42, -9, 8, 18);
  g.DrawRoundRect(-16, -11, 32, 5, 2);
  g.EndFill();
  for (double x : {-46.0, 46.0})
    Style::Bolt(g, x, 0, 1.4);
  g.BeginFill(Style::WHITE, 0.3);
  g.DrawRect(-40, -7, 80, 2);
  g.EndFill();
  return ScreenArt::ClipOf("aCastleCart", s);
}

display::ClipPtr MakeCartWheel()
{
  constexpr double R = 8.5;
  auto s = ScreenArt::NewShape("wheel");
  auto& g = s->graphics;
  g.LineStyle(2.2, IRON_DARK);
  g.BeginFill(Style::WOOD);
  g.DrawCircle(0, 0, R - 1);
  g.EndFill();
  g.LineStyle(1.4, Style::WOOD_DARK);
  // Three full diameters 60° apart make six spokes. Their ends at 6.5 px just reach the rim, whose
  // inner edge lies at 7.5 - 1.1 = 6.4, and the hub painted afterwards covers the crossing.
  for (int i = 0; i < 3; ++i) {
    const double a = i * PI / 3;
    g.MoveTo(-(R - 2) * std::cos(a), -(R - 2) * std::sin(a));
    g.LineTo((R - 2) * std::cos(a), (R - 2) * std::sin(a));
  }
  g.NoLine();
  g.BeginFill(IRON);
  g.DrawCircle(0, 0, 2);
  g.EndFill();
  return ScreenArt::ClipOf("aCastleCartWheel", s);
}

display::ClipPtr MakeSpringDeck()
{
  auto s = ScreenArt::NewShape("deck");
  auto& g = s->graphics;
  // The raised sides drop 3.8 px over 32 px; carried on over the pocket, the two slopes would meet
  // at about y -8. The pocket lies between x -18 and 18 with its floor at 0.
  const std::vector<display::Point> tray{{-50, -14}, {-18, -10.2}, {-18, 0}, {18, 0}, {18, -10.2}, {50, -14}, {50, 8}, {-50, 8}};
  g.LineStyle(2, Style::WOOD_DARK);
  g.BeginFill(Style::Shade({0, -14}, {0, 8}, Style::WOOD, 0.25, 0.15));
  g.DrawPolygon(tray);
  g.EndFill();
  // Iron straps at the raised ends, the plate's socket in the middle, the coil's cap below.
  g.LineStyle(1.5, IRON_DARK);
  g.BeginFill(IRON);
  g.DrawPolygon({{-46, -12.8}, {-40, -11.6}, {-40, 8}, {-46, 8}});
  g.DrawPolygon({{40, -11.6}, {46, -12.8}, {46, 8}, {40, 8}});
  g.DrawRect(-19, -1, 38, 3);
  g.DrawRoundRect(-16, 5, 32, 5, 2);
  g.EndFill();
  for (double x : {-43.0, 43.0})
    Style::Bolt(g, x, 0, 1.3);
  g.LineStyle(1.5, Style::WHITE, 0.35);
  g.MoveTo(-47, -11.5);
  g.LineTo(-22, -8.5);
  g.MoveTo(22, -8.5);
  g.LineTo(47, -11.5);
  return ScreenArt::ClipOf("aSpringDeck", s);
}

display::ClipPtr MakeCartSpring()
{
  // The coil grows from y 0 up to -H, so scaling it vertically leaves its foot in place: at half
  // scale the top is at -52.
  constexpr double H = 104, HALF = 16;
  constexpr int TURNS = 7;
  auto s = ScreenArt::NewShape("coil");
  auto& g = s->graphics;
  // Back strands darker, front strands lit: a coil, not a zigzag.
  const double step = H / TURNS;
  g.LineStyle(3, Style::STEEL_DARK);
  // Back strand i starts where front strand i ends, half a step up on the right, and returns to
  // the left where the next front one starts. With a step of about 14.9 the first pair goes 0,
  // -7.4, -14.9, and the last ends at -104. The back strands all come first so that the front ones
  // lie over them.
  for (int i = 0; i < TURNS; ++i) {
    g.MoveTo(HALF, -i * step - step / 2);
    g.LineTo(-HALF, -(i + 1) * step);
  }
  g.LineStyle(3.4, Style::Lighter(Style::STEEL, 0.25));
  for (int i = 0; i < TURNS; ++i) {
    g.MoveTo(-HALF, -i * step);
    g.LineTo(HALF, -i * step - step / 2);
  }
  return ScreenArt::ClipOf("aCastleCoil", s);
}

display::ClipPtr MakeBanner()
{
  auto s = ScreenArt::NewShape("banner");
  auto& g = s->graphics;
  g.LineStyle(2, Style::WOOD_DARK);
  g.BeginFill(Style::WOOD);
  g.DrawRoundRect(-20, -3, 40, 6, 3);
  g.EndFill();
  g.LineStyle(2, Style::OutlineOf(BANNER));
  g.BeginFill(Style::Shade({-17, 0}, {17, 0}, BANNER, 0.15, 0.15));
  // The lower edge is a swallowtail: its corners hang to 64 while the notch stops at 52.
  g.DrawPolygon({{-17, 3}, {17, 3}, {17, 64}, {0, 52}, {-17, 64}});
  g.EndFill();
  // The castle's mark: a golden tower.
  g.LineStyle(1.2, Style::OutlineOf(Style::GOLD));
  g.BeginFill(Style::GOLD);
  g.DrawPolygon({{-8, 38}, {-8, 18}, {-5, 18}, {-5, 22}, {-2, 22}, {-2, 18}, {2, 18}, {2, 22}, {5, 22}, {5, 18}, {8, 18}, {8, 38}});
  g.EndFill();
  g.NoLine();
  // The gate uses the cloth's outline colour over the gold, so it reads as an opening in the
  // tower.
  g.BeginFill(Style::OutlineOf(BANNER));
  g.DrawRoundRect(-2, 29, 4, 9, 2);
  g.EndFill();
  g.BeginFill(Style::WHITE, 0.25);
  g.DrawRect(-14, 5, 4, 50);
  g.EndFill();
  return ScreenArt::ClipOf("aBanner", s);
}

void RegisterCastleSymbols(SymbolLibrary& library)
{
  Register(library, "aWreckingBall", MakeWreckingBall);
  Register(library, "aChainLink", MakeChainLink);
  Register(library, "aNail", MakeNail);
  // MakeCastleDoor takes an argument, so a lambda fixes which half each name stands for.
  Register(library, "aCastleDoorUp", [] { return MakeCastleDoor(true); });
  Register(library, "aCastleDoorDown", [] { return MakeCastleDoor(false); });
  Register(library, "aWard", MakeWard);
  Register(library, "aCastleCart", MakeCart);
  Register(library, "aCastleCartWheel", MakeCartWheel);
  Register(library, "aSpringDeck", MakeSpringDeck);
  Register(library, "aCastleCoil", MakeCartSpring);
  Register(library, "aBanner", MakeBanner);
}

} // namespace artwork
