/*
 * Draws the pieces of the pass as single-shape clips and registers a factory for each under its
 * symbol name. Spike is shared by the standing spikes and the hanging icicles, and MakePassGate
 * draws both gate leaves from one set of distances. Shapes are painted in call order, so later
 * ones cover earlier ones.
 */
#include "artwork/PassArt.h"

#include "artwork/AllSymbols.h"
#include "artwork/Style.h"
#include "artwork/SymbolLibrary.h"
#include "artwork/ScreenArt.h"
#include "display/Shape.h"

#include <vector>

namespace artwork {

namespace {

constexpr std::uint32_t ICE = 0xCFF3FF;
constexpr std::uint32_t ICE_DARK = 0x5FA9D6;

// One ice spike from a base centred at (cx, base) to its tip `length` along `dir` (−1 up, 1 down).
void Spike(display::Graphics& g, double cx, double base, double halfWidth, double length, double dir, double lean)
{
  // `lean` moves only the tip sideways. The first standing spike, with base 4, length 34 and lean
  // -6 at x -56, ends at (-62, -30).
  const double tipX = cx + lean, tipY = base + dir * length;
  g.LineStyle(1.3, ICE_DARK);
  g.BeginFill(display::Paint::Linear({cx - halfWidth, 0}, {cx + halfWidth, 0}, {{0, Style::WHITE}, {0.45, ICE}, {1, Style::Mix(ICE, ICE_DARK, 0.45)}}));
  g.DrawPolygon({{cx - halfWidth, base}, {tipX, tipY}, {cx + halfWidth, base}});
  g.EndFill();
  g.NoLine();
  // A danger-red glint near the tip says "don't touch" at a glance.
  g.BeginFill(Style::DANGER, 0.85);
  // Goes 22% of the way from the tip to each base corner, so the red part is a small copy of the
  // spike: 13.2 px high on one 60 px long.
  const double t = 0.22;
  g.DrawPolygon({{tipX + (cx - halfWidth - tipX) * t, tipY + (base - tipY) * t}, {tipX, tipY},
                 {tipX + (cx + halfWidth - tipX) * t, tipY + (base - tipY) * t}});
  g.EndFill();
}

} // namespace

display::ClipPtr MakeIceSpikes()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aIceSpikes", s, "spikes");
  auto& g = s->graphics;
  struct S { double x, w, h, lean; };
  for (const S& k : {S{-56, 10, 34, -6}, S{-36, 12, 48, -3}, S{-14, 13, 60, 0}, S{8, 12, 52, 2}, S{30, 12, 44, 4}, S{52, 10, 32, 6}})
    Spike(g, k.x, 4, k.w, k.h, -1, k.lean);
  g.LineStyle(1.5, Style::STONE_DARK);
  g.BeginFill(Style::Darker(Style::STONE, 0.1));
  // Drawn after the spikes so that the slab, whose top is at y 0, hides their bases at y 4.
  g.DrawPolygon({{-70, 6}, {-60, 0}, {60, 0}, {70, 6}, {60, 10}, {-60, 10}});
  g.EndFill();
  return clip;
}

display::ClipPtr MakeIcicles()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aIcicles", s, "icicles");
  auto& g = s->graphics;
  g.LineStyle(1.5, ICE_DARK);
  g.BeginFill(Style::Mix(ICE, Style::WHITE, 0.4));
  // Drawn before the icicles, whose roots at y 4 lie within the bar's -4 to 5, so no gap shows
  // between them.
  g.DrawPolygon({{-80, -4}, {80, -4}, {76, 5}, {-76, 5}});
  g.EndFill();
  struct S { double x, w, h, lean; };
  for (const S& k : {S{-66, 8, 30, 1}, S{-46, 10, 44, 0}, S{-26, 9, 36, -1}, S{-6, 11, 50, 0}, S{14, 9, 40, 1},
                     S{34, 10, 46, 0}, S{54, 8, 34, -1}, S{70, 6, 22, 0}})
    Spike(g, k.x, 4, k.w, k.h, 1, k.lean);
  return clip;
}

display::ClipPtr MakePassGate(bool hanging)
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip(hanging ? "aPassGateDown" : "aPassGateUp", s, "leaf");
  auto& g = s->graphics;
  const double dir = hanging ? 1 : -1, len = 95;
  // Maps a distance from the pivot to y, so the same numbers draw a leaf down to 95 or up to -95.
  const auto y = [&](double d) { return dir * d; };
  g.LineStyle(2, Style::STEEL_DARK);
  g.BeginFill(Style::SideLit(-8, 8, Style::STEEL, {0.35, 0.5, 0.25}));
  g.DrawPolygon({{-8, y(0)}, {8, y(0)}, {8, y(len - 4)}, {4, y(len)}, {-4, y(len)}, {-8, y(len - 4)}});
  g.EndFill();
  // Warning stripes along the closing edge and rivets down the middle.
  g.NoLine();
  // Stripes start at 69, 77 and 85.
  for (double d = len - 26; d < len - 4; d += 8) {
    g.BeginFill(Style::YELLOW);
    g.DrawPolygon({{-7, y(d)}, {7, y(d + 4)}, {7, y(d + 8)}, {-7, y(d + 4)}});
    g.EndFill();
  }
  // Rivets sit at 10, 24, 38 and 52; the limit of 65 keeps them clear of the stripes.
  for (double d = 10; d < len - 30; d += 14)
    Style::Nail(g, 0, y(d), 1.9);
  Style::GlossyCircle(g, 0, 0, 6, Style::STEEL_DARK);
  return clip;
}

display::ClipPtr MakeHeliPad()
{
  display::ShapePtr s;
  auto clip = ScreenArt::ShapeClip("aHeliPad", s, "pad");
  auto& g = s->graphics;
  g.LineStyle(1.5, Style::STONE_DARK);
  g.BeginFill(Style::Shade({0, 0}, {0, 8}, Style::STONE, 0.25, 0.2));
  // The deck's upper surface lies at y 0, so the origin is at the middle of its top edge.
  g.DrawRoundRect(-85, 0, 170, 8, 2);
  g.EndFill();
  g.NoLine();
  // The "H" seen edge-on as a yellow band, and the pad's lights at both ends.
  g.BeginFill(Style::YELLOW);
  g.DrawRect(-40, 1.5, 80, 2.5);
  g.DrawRect(-46, 1, 8, 3.5);
  g.DrawRect(38, 1, 8, 3.5);
  g.EndFill();
  for (double x : {-78.0, 78.0}) {
    // Centred 2 px above the deck, so each lamp rises about 5 px over it.
    Style::GlossyCircle(g, x, -2, 3.2, Style::GREEN);
  }
  return clip;
}

void RegisterPassSymbols(SymbolLibrary& library)
{
  Register(library, "aIceSpikes", MakeIceSpikes);
  Register(library, "aIcicles", MakeIcicles);
  // Lambdas supply the argument, and their flags must agree with the clip names chosen in
  // MakePassGate: true for the hanging leaf.
  Register(library, "aPassGateDown", [] { return MakePassGate(true); });
  Register(library, "aPassGateUp", [] { return MakePassGate(false); });
  Register(library, "aHeliPad", MakeHeliPad);
}

} // namespace artwork
