#include "artwork/AllSymbols.h"
#include "artwork/Style.h"
#include "artwork/SymbolLibrary.h"
#include "artwork/ScreenArt.h"
#include "display/Clip.h"
#include "display/Shape.h"

#include <cmath>
#include <vector>

// The moving pieces of the sphinx and the pyramid, each drawn on the outline its body uses:
// `aSphinxPaw` (the forearm hinged at the elbow on the origin, 252 px to the toes, raised 45°),
// `aSphinxBeard` (the plaited beard hanging 52 px from the chin on the origin), `aSphinxTail`
// (lying from the rump on the origin 260 px left and 44 px down to its tuft), `aStoneDoor`
// (20 × 64, centred) and `aStoneBall` (20 across, centred).

namespace artwork {

namespace {

constexpr std::uint32_t HEADDRESS_BLUE = 0x3C6FB8;
constexpr std::uint32_t HEADDRESS_GOLD = 0xF2C14E;

constexpr Style::Lighting SAND_LIT{0.3, 0.5, 0.12};

// The paw lying flat; its clip turns it to the raised pose.
display::ClipPtr MakePaw()
{
  constexpr double L = 252;
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aSphinxPaw", s, "paw");
  s->rotation = -45;
  auto& g = s->graphics;
  const std::vector<display::Point> outline{{-10, -6}, {-4, -10}, {L * 0.55, -10}, {L - 30, -11}, {L - 18, -12},
                                            {L - 8, -10},  {L - 1, -4},  {L, 2},         {L - 3, 8},    {L - 12, 12},
                                            {L * 0.6, 12}, {40, 14},     {4, 13},        {-8, 8},       {-12, 0}};
  g.LineStyle(2, Style::SAND_DARK);
  g.BeginFill(Style::TopLit(-12, 14, Style::SAND, SAND_LIT));
  g.DrawPolygon(outline);
  g.EndFill();
  // Toes: three rounded pads with their clefts, and the claws' dark tips.
  g.LineStyle(1.4, Style::SAND_DARK, 0.9);
  for (double x : {L - 34.0, L - 22.0, L - 11.0}) {
    g.MoveTo(x, -10);
    g.CurveTo(x + 3, 0, x, 10);
  }
  g.NoLine();
  g.BeginFill(Style::Darker(Style::SAND_DARK, 0.3));
  for (double y : {-6.0, 0.0, 6.0})
    g.DrawCircle(L - 1.5 - std::abs(y) * 0.3, y, 1.6);
  g.EndFill();
  // Muscle of the forearm, a band of the headdress's blue at the wrist, the elbow's pin.
  g.LineStyle(1.2, Style::SAND_DARK, 0.55);
  g.MoveTo(20, 4);
  g.CurveTo(80, -2, 150, 6);
  g.LineStyle(1.5, Style::OutlineOf(HEADDRESS_BLUE));
  g.BeginFill(HEADDRESS_BLUE);
  g.DrawRect(L - 58, -10, 9, 22);
  g.EndFill();
  g.BeginFill(HEADDRESS_GOLD);
  g.DrawRect(L - 49, -10, 4, 22);
  g.EndFill();
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.35);
  g.DrawRoundRect(4, -8, L * 0.75, 3, 1.5);
  g.EndFill();
  g.LineStyle(1.5, Style::SAND_DARK);
  g.BeginFill(Style::Darker(Style::SAND, 0.1));
  g.DrawCircle(0, 0, 5);
  g.EndFill();
  return clip;
}

display::ClipPtr MakeBeard()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aSphinxBeard", s, "beard");
  auto& g = s->graphics;
  const std::vector<display::Point> outline{{-5, -2}, {5, -2}, {6, 30}, {9, 44}, {8, 50}, {2, 52}, {-3, 48}, {-6, 30}};
  g.LineStyle(1.8, Style::OutlineOf(HEADDRESS_BLUE));
  g.BeginFill(Style::Shade({-6, 0}, {9, 0}, HEADDRESS_BLUE, 0.25, 0.2));
  g.DrawPolygon(outline);
  g.EndFill();
  // The plaits: gold bands across, closer toward the curled tip.
  g.LineStyle(2, HEADDRESS_GOLD);
  for (double y : {6.0, 14.0, 22.0, 30.0, 37.0, 43.0}) {
    const double half = y < 30 ? 5.4 : 6.4;
    const double shift = y < 30 ? 0 : (y - 30) * 0.2;
    g.MoveTo(-half + shift + 0.5, y);
    g.LineTo(half + shift + 0.3, y + 1.5);
  }
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.4);
  g.DrawRoundRect(-3.5, 0, 2, 26, 1);
  g.EndFill();
  return clip;
}

display::ClipPtr MakeTail()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aSphinxTail", s, "tail");
  auto& g = s->graphics;
  const display::Point tip{-260, 44};
  std::vector<display::Point> top, under;
  for (int i = 0; i <= 10; ++i) {
    const double t = i / 10.0;
    const double x = tip.x * t, y = -8 + (tip.y + 8) * t;
    top.push_back({x, y});
    under.push_back({x + 1.5 * t, y + 16 - 8 * t});
  }
  std::vector<display::Point> outline(top.rbegin(), top.rend());
  outline.push_back({14, -8});
  outline.push_back({14, 10});
  outline.insert(outline.end(), under.begin(), under.end());
  g.LineStyle(2, Style::SAND_DARK);
  g.BeginFill(Style::TopLit(-8, 60, Style::SAND, SAND_LIT));
  g.DrawPolygon(outline);
  g.EndFill();
  // Rings along the tail and the dark tuft at its end.
  g.LineStyle(1.2, Style::SAND_DARK, 0.6);
  for (int i = 1; i < 10; ++i) {
    const double t = i / 10.0;
    const double x = tip.x * t, y = -8 + (tip.y + 8) * t;
    g.MoveTo(x + 2, y + 1);
    g.LineTo(x - 1, y + 15 - 8 * t);
  }
  g.LineStyle(1.5, Style::Darker(Style::WOOD_DARK, 0.2));
  g.BeginFill(Style::WOOD_DARK);
  std::vector<display::Point> tuft;
  for (int a = 0; a < 360; a += 30) {
    const double r = (a / 30) % 2 ? 7 : 11;
    tuft.push_back({tip.x - 2 + r * std::cos(a * PI / 180), tip.y + 2 + 0.7 * r * std::sin(a * PI / 180)});
  }
  g.DrawPolygon(tuft);
  g.EndFill();
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.35);
  std::vector<display::Point> gloss;
  for (int i = 1; i <= 8; ++i) {
    const double t = i / 10.0;
    gloss.push_back({tip.x * t, -6.5 + (tip.y + 8) * t});
  }
  for (int i = 8; i >= 1; --i) {
    const double t = i / 10.0;
    gloss.push_back({tip.x * t, -4.5 + (tip.y + 8) * t});
  }
  g.DrawPolygon(gloss);
  g.EndFill();
  return clip;
}

display::ClipPtr MakeDoor()
{
  constexpr double W = 20, H = 64;
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aStoneDoor", s, "door");
  auto& g = s->graphics;
  g.LineStyle(2, Style::STONE_DARK);
  g.BeginFill(Style::Shade({-W / 2, 0}, {W / 2, 0}, Style::STONE, 0.2, 0.15));
  g.DrawRect(-W / 2, -H / 2, W, H);
  g.EndFill();
  // Two courses of dressed stone and an eye carved in the upper one.
  g.LineStyle(1.2, Style::STONE_DARK, 0.8);
  g.MoveTo(-W / 2 + 1, 0);
  g.LineTo(W / 2 - 1, 0);
  g.LineStyle(1.4, Style::INK, 0.8);
  g.MoveTo(-6, -16);
  g.CurveTo(0, -22, 6, -16);
  g.CurveTo(0, -10, -6, -16);
  g.NoLine();
  g.BeginFill(Style::INK);
  g.DrawCircle(0, -16, 1.8);
  g.EndFill();
  g.BeginFill(Style::WHITE, 0.3);
  g.DrawRect(-W / 2 + 2, -H / 2 + 2, 3, H - 4);
  g.EndFill();
  return clip;
}

display::ClipPtr MakeStoneBall()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aStoneBall", s, "ball");
  auto& g = s->graphics;
  Style::GlossyCircle(g, 0, 0, 10, Style::STONE);
  // A carved ring, so that its rolling shows.
  g.LineStyle(1.2, Style::STONE_DARK, 0.9);
  g.DrawCircle(0, 0, 5.5);
  g.MoveTo(-9, 0);
  g.LineTo(-5.5, 0);
  g.MoveTo(5.5, 0);
  g.LineTo(9, 0);
  return clip;
}

} // namespace

void RegisterDesertSymbols(SymbolLibrary& library)
{
  Register(library, "aSphinxPaw", MakePaw);
  Register(library, "aSphinxBeard", MakeBeard);
  Register(library, "aSphinxTail", MakeTail);
  Register(library, "aStoneDoor", MakeDoor);
  Register(library, "aStoneBall", MakeStoneBall);
}

} // namespace artwork
