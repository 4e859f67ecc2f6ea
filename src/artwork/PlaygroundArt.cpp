/*
 * Draws the playground's pieces as vector clips and registers a builder for each under its symbol
 * name. A builder gets its clip and shape from ScreenArt::ShapeClip, then draws into that shape
 * from back to front, so the order of calls decides what covers what. Coordinates are pixels about
 * the piece's own origin, with y growing downwards. Some pieces are sized to fit one another, such
 * as the lift's plank between the gantry's posts, so their numbers have to change together.
 */
#include "artwork/PlaygroundArt.h"

#include "artwork/Style.h"
#include "artwork/SymbolLibrary.h"
#include "artwork/ScreenArt.h"
#include "display/Clip.h"
#include "display/Shape.h"

#include <cmath>

namespace artwork {

namespace {

// Accent colours of the playground: painted seats and rails.
constexpr std::uint32_t PAINT_RED = 0xF0503C;
constexpr std::uint32_t PAINT_BLUE = 0x3C8CFF;

// A chain of small links from a to b.
void Chain(display::Graphics& g, display::Point a, display::Point b)
{
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  // About one link per 7 px, rounded down, and at least 2, so even a zero length doesn't divide by
  // zero below. The swing's chains are about 88 px long and get 12 links.
  const int links = std::max(2, static_cast<int>(len / 7));
  g.LineStyle(1.3, Style::STEEL_DARK);
  g.BeginFill(Style::STEEL);
  for (int i = 0; i < links; ++i) {
    // The half step centres each link in its own share of the line, so neither end link is centred
    // on an endpoint.
    const double t = (i + 0.5) / links;
    const double x = a.x + (b.x - a.x) * t, y = a.y + (b.y - a.y) * t;
    // Links alternate between face-on and edge-on. They stay upright whatever the slope, which
    // suits steep chains: on the swing they sit 7 px apart vertically and, being 8 px tall,
    // overlap by 1.
    if (i % 2 == 0)
      g.DrawEllipse(x - 2, y - 4, 4, 8);
    else
      g.DrawEllipse(x - 1, y - 4, 2, 8);
  }
  g.EndFill();
}


// A wooden plank w × h centred on the origin, boards drawn across it.
void Plank(display::Graphics& g, double w, double h, std::uint32_t fill)
{
  g.LineStyle(2, Style::OutlineOf(fill));
  g.BeginFill(Style::TopLit(-h / 2, h / 2, fill));
  g.DrawRoundRect(-w / 2, -h / 2, w, h, 4);
  g.EndFill();
  g.LineStyle(1, Style::Darker(fill, 0.3), 0.6);
  // Seams fall on the inner quarter points: for w = 120 at -30, 0 and 30. The 1 px margin keeps
  // rounding from adding a seam on the right edge.
  for (double x = -w / 2 + w / 4; x < w / 2 - 1; x += w / 4) {
    g.MoveTo(x, -h / 2 + 2);
    g.LineTo(x, h / 2 - 2);
  }
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.35);
  // The inset gloss needs a plank wider than 8 px.
  g.DrawRoundRect(-w / 2 + 4, -h / 2 + 2, w - 8, 3, 1.5);
  g.EndFill();
}

display::ClipPtr MakeSwing()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aSwing", s);
  auto& g = s->graphics;
  // Chains go first: the seat, from y = 85, then covers their lower ends at 86, and the ring drawn
  // last covers the upper ones.
  Chain(g, {-3, 2}, {-30, 86});
  Chain(g, {3, 2}, {30, 86});
  g.LineStyle(2, Style::OutlineOf(PAINT_RED));
  g.BeginFill(Style::TopLit(85, 95, PAINT_RED));
  g.DrawPolygon({{-36, 85}, {36, 85}, {34, 95}, {-34, 95}});
  g.EndFill();
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.45);
  g.DrawRoundRect(-31, 86.5, 62, 2.5, 1.2);
  g.EndFill();
  Style::Bolt(g, -30, 90);
  Style::Bolt(g, 30, 90);
  // The hanger ring on the crossbar.
  g.LineStyle(2, Style::STEEL_DARK);
  g.BeginFill(Style::STEEL);
  g.DrawCircle(0, 0, 4);
  g.EndFill();
  return clip;
}

display::ClipPtr MakeSwingFrame()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aSwingFrame", s);
  auto& g = s->graphics;
  // Legs behind the crossbar, reaching down behind the land.
  for (double side : {-1.0, 1.0}) {
    g.LineStyle(2, Style::OutlineOf(PAINT_BLUE));
    g.BeginFill(display::Paint::Linear({side * 60, 0}, {side * 70, 0}, {{0, Style::Lighter(PAINT_BLUE, 0.3)}, {1, PAINT_BLUE}}));
    g.DrawPolygon({{side * 56, -2}, {side * 64, -2}, {side * 92, 200}, {side * 82, 200}});
    g.DrawPolygon({{side * 56, -2}, {side * 64, -2}, {side * 62, 200}, {side * 52, 200}});
    g.EndFill();
  }
  g.LineStyle(2, Style::STEEL_DARK);
  g.BeginFill(Style::TopLit(-5, 5, Style::STEEL));
  // Drawn after the legs to cover their tops, which start at y = -2; the bolts at ±60 mark the
  // middle of each joint.
  g.DrawRoundRect(-70, -5, 140, 10, 5);
  g.EndFill();
  Style::Bolt(g, -60, 0, 2.2);
  Style::Bolt(g, 60, 0, 2.2);
  return clip;
}

display::ClipPtr MakeLiftPlank()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aLiftPlank", s);
  auto& g = s->graphics;
  Plank(g, 120, 16, Style::WOOD);
  // Steel shoes at both ends, where the lift runs on its posts.
  g.LineStyle(1.5, Style::STEEL_DARK);
  g.BeginFill(Style::TopLit(-9, 9, Style::STEEL));
  // The shoes reach x = ±62, which is exactly where the gantry's posts begin: they are centred on
  // ±66 and 8 px wide. Changing one piece means changing the other.
  g.DrawRoundRect(-62, -9, 10, 18, 3);
  g.DrawRoundRect(52, -9, 10, 18, 3);
  g.EndFill();
  Style::Bolt(g, -57, 0);
  Style::Bolt(g, 57, 0);
  return clip;
}

display::ClipPtr MakePlayBridge()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aPlayBridge", s);
  auto& g = s->graphics;
  g.LineStyle(2, Style::OutlineOf(Style::YELLOW));
  g.BeginFill(Style::TopLit(-8, 8, Style::YELLOW));
  g.DrawRoundRect(-60, -8, 120, 16, 6);
  g.EndFill();
  // Red chevrons say which way it runs.
  g.NoLine();
  g.BeginFill(PAINT_RED);
  // Chevrons start at -48, -24, 0 and 24 and point right. Each is 13 px long, so one at 48 would
  // reach 61 and stick out past the bridge's end at 60.
  for (double x = -48; x < 48; x += 24)
    g.DrawPolygon({{x, -4}, {x + 8, 0}, {x, 4}, {x + 5, 4}, {x + 13, 0}, {x + 5, -4}});
  g.EndFill();
  g.BeginFill(Style::WHITE, 0.45);
  g.DrawRoundRect(-55, -6.5, 110, 2.5, 1.2);
  g.EndFill();
  return clip;
}

display::ClipPtr MakeLiftGantry()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aLiftGantry", s);
  auto& g = s->graphics;
  for (double x : {-66.0, 66.0}) {
    g.LineStyle(2, Style::STEEL_DARK);
    g.BeginFill(display::Paint::Linear({x - 4, 0}, {x + 4, 0}, {{0, Style::Lighter(Style::STEEL, 0.3)}, {1, Style::STEEL_DARK}}));
    g.DrawRect(x - 4, 0, 8, 260);
    g.EndFill();
    // Bolts at 20, 60 and so on to 220.
    for (double y = 20; y < 260; y += 40)
      Style::Bolt(g, x, y, 1.5);
  }
  g.LineStyle(2, Style::STEEL_DARK);
  g.BeginFill(Style::TopLit(-6, 6, Style::STEEL));
  g.DrawRoundRect(-74, -6, 148, 12, 4);
  g.EndFill();
  // A pulley at the top of each post.
  for (double x : {-66.0, 66.0}) {
    // A second loop over the posts, because pulleys drawn in the first would lie under the beam.
    Style::Hub(g, x, 0, 7, 2.5);
  }
  return clip;
}

display::ClipPtr MakeStand()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aStand", s);
  auto& g = s->graphics;
  // The plank's underside is at y = 6, so a stand centred 110 px above the pole's origin rests on
  // the pole's top at -104.
  Plank(g, 78, 12, Style::WOOD);
  return clip;
}

display::ClipPtr MakeStandPole()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aStandPole", s);
  auto& g = s->graphics;
  g.LineStyle(1.5, Style::WOOD_DARK);
  g.BeginFill(display::Paint::Linear({-5, 0}, {5, 0}, {{0, Style::Lighter(Style::WOOD, 0.2)}, {1, Style::WOOD_DARK}}));
  // The foot goes 4 px below the origin, so it is sunk into the ground rather than ending on its
  // line.
  g.DrawPolygon({{-5, 4}, {-4, -104}, {4, -104}, {5, 4}});
  // Braces under the shelf.
  g.DrawPolygon({{-3, -80}, {-30, -104}, {-24, -104}, {-1, -86}});
  g.DrawPolygon({{3, -80}, {30, -104}, {24, -104}, {1, -86}});
  g.EndFill();
  return clip;
}

display::ClipPtr MakeToyBlock()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aToyBlock", s);
  auto& g = s->graphics;
  g.LineStyle(2, Style::OutlineOf(Style::WOOD));
  g.BeginFill(Style::TopLit(-25, 25, Style::WOOD));
  g.DrawRoundRect(-25, -25, 50, 50, 5);
  g.EndFill();
  g.LineStyle(1.5, Style::OutlineOf(PAINT_BLUE));
  g.BeginFill(Style::TopLit(-17, 17, PAINT_BLUE));
  g.DrawRoundRect(-17, -17, 34, 34, 4);
  g.EndFill();
  // A star on the face.
  std::vector<display::Point> star;
  for (int i = 0; i < 10; ++i) {
    const double a = -PI / 2 + i * PI / 5, r = i % 2 == 0 ? 12 : 5;
    // The star is moved down 1 px because its top point reaches further than its lower ones: it
    // now spans about -11 to 10.7 instead of -12 to 9.7.
    star.push_back({r * std::cos(a), r * std::sin(a) + 1});
  }
  g.LineStyle(1.2, Style::OutlineOf(Style::YELLOW));
  g.BeginFill(Style::YELLOW);
  g.DrawPolygon(star);
  g.EndFill();
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.4);
  g.DrawRoundRect(-21, -22, 42, 3, 1.5);
  g.EndFill();
  return clip;
}

display::ClipPtr MakePlaySign()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aPlaySign", s);
  auto& g = s->graphics;
  g.LineStyle(1.5, Style::WOOD_DARK);
  g.BeginFill(Style::WOOD_DARK);
  g.DrawRect(-2.5, -44, 5, 48);
  g.EndFill();
  g.LineStyle(2, Style::OutlineOf(Style::WOOD));
  g.BeginFill(Style::TopLit(-62, -38, Style::WOOD));
  g.DrawRoundRect(-24, -64, 48, 26, 5);
  g.EndFill();
  // A little swing on the board: what lies ahead.
  g.LineStyle(1.5, Style::WOOD_DARK);
  g.MoveTo(-14, -59);
  g.LineTo(14, -59);
  // Both ropes lean 2 px to the left, which shows the swing in motion; the seat drawn next hides
  // their lower ends.
  g.MoveTo(-6, -59);
  g.LineTo(-8, -46);
  g.MoveTo(6, -59);
  g.LineTo(4, -46);
  g.NoLine();
  g.BeginFill(PAINT_RED);
  g.DrawRoundRect(-11, -47, 17, 4, 1.5);
  g.EndFill();
  g.BeginFill(Style::BALL);
  g.DrawCircle(12, -47, 4);
  g.EndFill();
  return clip;
}

display::ClipPtr MakeFlower()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aFlower", s);
  auto& g = s->graphics;
  g.LineStyle(1.5, Style::GRASS_DARK);
  // The origin is the middle of the blossom, with the stem ending 8 px below it. The stem comes
  // first so that the petals cover its top.
  g.MoveTo(0, 8);
  g.LineTo(0, 0);
  g.NoLine();
  g.BeginFill(0xFF9CC2);
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * PI / 5;
    // Neighbouring petals are about 3.5 px apart and 4.8 px wide, so they overlap into a closed
    // ring; the yellow disc fills the gap left in the middle.
    g.DrawCircle(3 * std::cos(a), 3 * std::sin(a), 2.4);
  }
  g.EndFill();
  g.BeginFill(Style::YELLOW);
  g.DrawCircle(0, 0, 1.8);
  g.EndFill();
  return clip;
}

} // namespace

// The builders are local to this file, so a new piece can be created by name only once it has a
// line here.
void RegisterPlaygroundSymbols(SymbolLibrary& library)
{
  Register(library, "aSwing", MakeSwing);
  Register(library, "aSwingFrame", MakeSwingFrame);
  Register(library, "aLiftPlank", MakeLiftPlank);
  Register(library, "aPlayBridge", MakePlayBridge);
  Register(library, "aLiftGantry", MakeLiftGantry);
  Register(library, "aStand", MakeStand);
  Register(library, "aStandPole", MakeStandPole);
  Register(library, "aToyBlock", MakeToyBlock);
  Register(library, "aPlaySign", MakePlaySign);
  Register(library, "aFlower", MakeFlower);
}

} // namespace artwork
