#include "artwork/AllSymbols.h"
#include "artwork/Style.h"
#include "artwork/SymbolLibrary.h"
#include "artwork/ScreenArt.h"
#include "display/Clip.h"
#include "display/Shape.h"

#include <cmath>
#include <vector>

// The pieces of the valley and the mine, each drawn on the outline its level body uses:
// `aSkyJump1`..`aSkyJump3` (wooden sky jumps on trestles, origin at the top of the in-run),
// `aMineCart` (the truck, 94 × 42 about its centre, low at the back, high at the front), `aCartWheel` (⌀17, spoked),
// `aBuffer` (the buffer stop at the end of the track, 24 × 26 centred), `aSkyLift` (a wooden
// deck 100 × 16 centred, hung from two cables) and `aSpikeBed` (a row of spikes 372 px long
// between the rails, base on the origin, tips 14 px up).

namespace artwork {

namespace {

constexpr double RIVET = 1.6; // radius of the rivets on the jump's steel

// One jump's numbers; the outline of its piece in level_09.tmj is the same deck: change both together.
struct JumpShape {
  const char* name;
  double top;      // the flat top, px
  double r1;       // the rounding over the top, px
  double slope;    // the in-run's slope, degrees
  double straight; // its straight length, px
  double r2;       // the rounding at the bottom, px
  double lip;      // the lip's angle, degrees up
  double legs;     // how far the trestle reaches below the origin
  double wall;     // the boarded face down the left side (the lift's guide), 0 for none
};
constexpr JumpShape JUMPS[] = {
    {"aSkyJump1", 20, 150, 30, 40, 120, 12, 150, 0},
    {"aSkyJump2", 20, 150, 35, 60, 140, 15, 280, 0},
    {"aSkyJump3", 30, 160, 40, 160, 180, 12, 520, 410.2},
};
constexpr double DECK = 10;
constexpr double BOARD = 8;
constexpr int STEPS = 12;

std::vector<display::Point> Deck(const JumpShape& j)
{
  const double th = j.slope * PI / 180, ph = j.lip * PI / 180;
  std::vector<display::Point> pts{{0, 0}, {j.top, 0}};
  constexpr int OVER = STEPS / 3;
  for (int i = 1; i <= OVER; ++i) {
    const double t = th * i / OVER;
    pts.push_back({j.top + j.r1 * std::sin(t), j.r1 * (1 - std::cos(t))});
  }
  const display::Point e{pts.back().x + j.straight * std::cos(th), pts.back().y + j.straight * std::sin(th)};
  pts.push_back(e);
  const display::Point c{e.x + j.r2 * std::sin(th), e.y - j.r2 * std::cos(th)};
  constexpr int UNDER = STEPS - OVER;
  for (int i = 1; i <= UNDER; ++i) {
    const double t = th + (-ph - th) * i / UNDER;
    pts.push_back({c.x - j.r2 * std::sin(t), c.y + j.r2 * std::cos(t)});
  }
  return pts;
}

display::ClipPtr MakeSkyJump(const JumpShape& j)
{
  auto clip = std::make_shared<display::Clip>();
  clip->name = j.name;
  const std::vector<display::Point> upper = Deck(j);
  auto s = ScreenArt::NewShape("jump");
  auto& g = s->graphics;
  // The trestle: posts from the deck down into the valley, braced crosswise.
  const std::uint32_t timber = Style::Darker(Style::WOOD, 0.18);
  std::vector<display::Point> feet;
  for (std::size_t i = 2; i < upper.size(); i += 2)
    feet.push_back(upper[i]);
  g.LineStyle(1.6, Style::WOOD_DARK);
  g.BeginFill(timber);
  for (const display::Point& f : feet)
    g.DrawRect(f.x - 3, f.y + DECK - 2, 6, j.legs - f.y);
  g.EndFill();
  g.LineStyle(3, timber);
  for (std::size_t i = 0; i + 1 < feet.size(); ++i) {
    const display::Point a = feet[i], b = feet[i + 1];
    for (double y = std::max(a.y, b.y) + DECK + 14; y + 30 < j.legs; y += 60) {
      g.MoveTo(a.x, y);
      g.LineTo(b.x, y + 30);
      g.MoveTo(b.x, y);
      g.LineTo(a.x, y + 30);
    }
  }
  // The tower's boarded face, planks across, the lift's guide rail on it.
  if (j.wall > 0) {
    g.LineStyle(2, Style::WOOD_DARK);
    g.BeginFill(Style::Shade({0, 0}, {BOARD, 0}, Style::WOOD, 0.1, 0.2));
    g.DrawRect(0, 0, BOARD, j.wall);
    g.EndFill();
    g.LineStyle(1, Style::WOOD_DARK, 0.6);
    for (double y = 24; y < j.wall; y += 24) {
      g.MoveTo(0.5, y);
      g.LineTo(BOARD - 0.5, y);
    }
    g.LineStyle(1.5, Style::STEEL_DARK);
    g.BeginFill(Style::STEEL);
    g.DrawRect(-2, 6, 2.5, j.wall - 12);
    g.EndFill();
  }
  // The deck: boards along the curve, a darker underside, a steel lip.
  // The underside runs parallel to the deck, straight under the rounding over the top.
  std::vector<display::Point> outline = upper;
  outline.push_back({upper.back().x - 3, upper.back().y + DECK});
  for (std::size_t i = upper.size() - 2; i >= 1; --i)
    if (i == 1 || i > static_cast<std::size_t>(STEPS / 3))
      outline.push_back({upper[i].x, upper[i].y + DECK});
  outline.push_back({0, DECK});
  g.LineStyle(2, Style::WOOD_DARK);
  g.BeginFill(display::Paint::Linear({0, 0}, {0, upper.back().y + DECK},
                                     {{0, Style::Lighter(Style::WOOD, 0.2)}, {1, Style::WOOD}}));
  g.DrawPolygon(outline);
  g.EndFill();
  // Board joints across the deck and a gloss along its top.
  g.LineStyle(1, Style::WOOD_DARK, 0.6);
  for (std::size_t i = 1; i < upper.size(); ++i) {
    const display::Point a = upper[i];
    g.MoveTo(a.x, a.y + 1);
    g.LineTo(a.x, a.y + DECK - 1);
  }
  g.LineStyle(1.5, Style::WHITE, 0.45);
  g.MoveTo(upper[0].x + 2, upper[0].y + 2);
  for (std::size_t i = 1; i < upper.size(); ++i)
    g.LineTo(upper[i].x, upper[i].y + 2);
  const display::Point lip = upper.back();
  g.LineStyle(1.5, Style::STEEL_DARK);
  g.BeginFill(Style::STEEL);
  g.DrawRect(lip.x - 4, lip.y - 1, 5, DECK + 2);
  g.EndFill();
  Style::Bolt(g, lip.x - 1.5, lip.y + 3, RIVET);
  // A red-and-white pennant on the lip's post, so the take-off reads from afar.
  g.LineStyle(1.5, Style::WOOD_DARK);
  g.MoveTo(lip.x - 1, lip.y);
  g.LineTo(lip.x - 1, lip.y - 26);
  g.LineStyle(1, Style::OutlineOf(Style::DANGER));
  g.BeginFill(Style::DANGER);
  g.DrawPolygon({{lip.x - 1, lip.y - 26}, {lip.x + 13, lip.y - 21}, {lip.x - 1, lip.y - 16}});
  g.EndFill();
  clip->AddChild(s);
  return clip;
}

display::ClipPtr MakeMineCart()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aMineCart", s, "truck");
  auto& g = s->graphics;
  // An open tray, low at the back so a ball rolls in off the dock, high at the front so
  // it stops there; banded with steel.
  const std::vector<display::Point> tray{{-48, -8}, {-42, -8}, {-40, 0}, {40, 0}, {40, -34}, {46, -34}, {44, 8}, {-44, 8}};
  g.LineStyle(2, Style::WOOD_DARK);
  g.BeginFill(Style::Shade({0, -34}, {0, 8}, Style::WOOD, 0.15, 0.2));
  g.DrawPolygon(tray);
  g.EndFill();
  // The inside of the tray, in shadow, with the boards of the front.
  g.NoLine();
  g.BeginFill(Style::Darker(Style::WOOD, 0.45));
  g.DrawPolygon({{-41.5, -6}, {-40, -1}, {39, -1}, {39, -6}});
  g.EndFill();
  g.LineStyle(1, Style::WOOD_DARK, 0.6);
  for (double y : {-25.0, -16.0, -7.0}) {
    g.MoveTo(40.5, y);
    g.LineTo(45.5, y);
  }
  g.LineStyle(1.8, Style::STEEL_DARK);
  g.BeginFill(Style::STEEL);
  g.DrawRect(-48, -9.5, 6.5, 3.5);
  g.DrawRect(39.5, -35, 7, 4);
  g.DrawRect(-44, 3, 88, 3.5);
  g.EndFill();
  for (double x : {-38.0, -13.0, 13.0, 38.0})
    Style::Bolt(g, x, 4.8, 1.3);
  // A lamp on the front: it is a mine cart.
  g.LineStyle(1.5, Style::SHADOW);
  g.BeginFill(Style::YELLOW);
  g.DrawCircle(49, -22, 3.2);
  g.EndFill();
  // Axle boxes over the wheels.
  g.BeginFill(Style::STEEL_DARK);
  g.DrawRoundRect(-34, 6, 8, 6, 1.5);
  g.DrawRoundRect(26, 6, 8, 6, 1.5);
  g.EndFill();
  return clip;
}

display::ClipPtr MakeCartWheel()
{
  constexpr double R = 8.5;
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aMineCartWheel", s, "wheel");
  auto& g = s->graphics;
  g.LineStyle(1.5, Style::SHADOW);
  g.BeginFill(0x3A3442);
  g.DrawCircle(0, 0, R);
  g.EndFill();
  g.NoLine();
  g.BeginFill(display::Paint::Radial({0, 0}, R - 2, {{0, Style::Lighter(Style::STEEL, 0.4)}, {1, Style::STEEL}}, {-2, -2}));
  g.DrawCircle(0, 0, R - 2.2);
  g.EndFill();
  g.LineStyle(1.6, Style::STEEL_DARK);
  for (int i = 0; i < 4; ++i) {
    const double a = i * PI / 4;
    g.MoveTo(-(R - 2.5) * std::cos(a), -(R - 2.5) * std::sin(a));
    g.LineTo((R - 2.5) * std::cos(a), (R - 2.5) * std::sin(a));
  }
  g.NoLine();
  g.BeginFill(Style::RED);
  g.DrawCircle(0, 0, 2);
  g.EndFill();
  return clip;
}

display::ClipPtr MakeBuffer()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aBuffer", s, "buffer");
  auto& g = s->graphics;
  g.LineStyle(2, Style::STEEL_DARK);
  g.BeginFill(Style::Shade({-12, 0}, {12, 0}, Style::STEEL, 0.3, 0.2));
  g.DrawRect(-12, -13, 24, 26);
  g.EndFill();
  // Warning stripes on the beam the cart strikes.
  g.NoLine();
  g.BeginFill(Style::DANGER);
  for (int i = 0; i < 3; ++i)
    g.DrawPolygon({{-12, -13 + i * 9.0}, {-12, -8 + i * 9.0}, {-4, -13 + i * 9.0 + 9}, {-4, -13 + i * 9.0 + 4}});
  g.EndFill();
  g.LineStyle(1.5, Style::SHADOW);
  g.BeginFill(0x3A3442);
  g.DrawRoundRect(-15, -9, 4, 8, 1.5);
  g.EndFill();
  Style::Bolt(g, 6, -8, RIVET);
  Style::Bolt(g, 6, 8, RIVET);
  return clip;
}

display::ClipPtr MakeSkyLift()
{
  constexpr double W = 100, H = 16, CABLE = 700;
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aSkyLift", s, "lift");
  auto& g = s->graphics;
  // Two cables up out of sight, hangers to the deck's ends.
  g.LineStyle(1.6, Style::STEEL_DARK);
  for (double x : {-30.0, 30.0}) {
    g.MoveTo(x, -H / 2 - 16);
    g.LineTo(x, -CABLE);
  }
  g.MoveTo(-W / 2 + 4, -H / 2);
  g.LineTo(-30, -H / 2 - 16);
  g.LineTo(-22, -H / 2);
  g.MoveTo(W / 2 - 4, -H / 2);
  g.LineTo(30, -H / 2 - 16);
  g.LineTo(22, -H / 2);
  g.LineStyle(1.5, Style::STEEL_DARK);
  g.BeginFill(Style::GOLD);
  g.DrawCircle(-30, -H / 2 - 16, 3);
  g.DrawCircle(30, -H / 2 - 16, 3);
  g.EndFill();
  // The deck: boards in a steel frame.
  g.LineStyle(2, Style::WOOD_DARK);
  g.BeginFill(Style::Shade({0, -H / 2}, {0, H / 2}, Style::WOOD, 0.25, 0.15));
  g.DrawRoundRect(-W / 2, -H / 2, W, H, 3);
  g.EndFill();
  g.LineStyle(1, Style::WOOD_DARK, 0.55);
  for (double x : {-25.0, 0.0, 25.0}) {
    g.MoveTo(x, -H / 2 + 2);
    g.LineTo(x, H / 2 - 2);
  }
  g.LineStyle(1.5, Style::STEEL_DARK);
  g.BeginFill(Style::STEEL);
  g.DrawRoundRect(-W / 2, -H / 2, 7, H, 2);
  g.DrawRoundRect(W / 2 - 7, -H / 2, 7, H, 2);
  g.DrawRect(-W / 2 + 7, H / 2 - 4, W - 14, 3);
  g.EndFill();
  Style::Bolt(g, -W / 2 + 3.5, 0, RIVET);
  Style::Bolt(g, W / 2 - 3.5, 0, RIVET);
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.35);
  g.DrawRoundRect(-W / 2 + 8, -H / 2 + 1.5, W - 16, 2, 1);
  g.EndFill();
  return clip;
}

display::ClipPtr MakeSpikeBed()
{
  constexpr double LENGTH = 372, HEIGHT = 14, PITCH = 12;
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aSpikeBed", s, "spikes");
  auto& g = s->graphics;
  for (double x = PITCH / 2; x < LENGTH; x += PITCH) {
    g.LineStyle(1.1, Style::STEEL_DARK);
    g.BeginFill(display::Paint::Linear({x - 5, 0}, {x + 5, 0}, {{0, Style::Lighter(Style::STEEL, 0.5)}, {0.5, Style::STEEL}, {1, Style::STEEL_DARK}}));
    g.DrawPolygon({{x - 5, 0}, {x, -HEIGHT}, {x + 5, 0}});
    g.EndFill();
    g.NoLine();
    g.BeginFill(Style::DANGER);
    g.DrawPolygon({{x - 1.6, -HEIGHT * 0.68}, {x, -HEIGHT}, {x + 1.6, -HEIGHT * 0.68}});
    g.EndFill();
  }
  return clip;
}

} // namespace

void RegisterSkyJumpSymbols(SymbolLibrary& library)
{
  for (const JumpShape& j : JUMPS)
    Register(library, j.name, [&j] { return MakeSkyJump(j); });
  Register(library, "aMineCart", MakeMineCart);
  Register(library, "aMineCartWheel", MakeCartWheel);
  Register(library, "aBuffer", MakeBuffer);
  Register(library, "aSkyLift", MakeSkyLift);
  Register(library, "aSpikeBed", MakeSpikeBed);
}

} // namespace artwork
