/*
 * Builds the silver and gold stars as one clip design that differs in colour and length. Frame 1
 * holds a nested clip that loops by itself while the outer clip stands still; from frame 2 on, a
 * separate face, ring and sparkles play the pick-up effect once. The outer clip stops itself on
 * its first and last frames, so the effect runs only when a caller sends it to frame 2 and plays
 * it.
 */
#include "artwork/StarArt.h"

#include "artwork/AllSymbols.h"
#include "artwork/Style.h"
#include "artwork/SymbolLibrary.h"
#include "artwork/ScreenArt.h"
#include "display/Shape.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace artwork {

namespace {

constexpr double OUTER = 12.5, INNER = 5.6;
constexpr int SPIN_FRAMES = 45;

std::vector<display::Point> StarPoints(double outer, double inner)
{
  std::vector<display::Point> points;
  for (int i = 0; i < 10; ++i) {
    // Points lie 36° apart starting straight up, since y grows downwards: even indices are tips,
    // odd ones the notches between. StarFace picks its facets by this order.
    const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    const double r = i % 2 ? inner : outer;
    points.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return points;
}

// The star itself: top-lit, a dark rim, a bevel of lighter facets, a gloss spot.
display::ShapePtr StarFace(std::uint32_t fill)
{
  auto s = ScreenArt::NewShape("star");
  auto& g = s->graphics;
  // Silver is nearly white: it needs a deeper edge than gold to stand out against the sky.
  const double edge = fill == Style::SILVER ? 0.38 : 0.2;
  g.LineStyle(2.2, Style::OutlineOf(fill));
  g.BeginFill(display::Paint::Radial({0, 0}, OUTER,
                                     {{0, Style::Lighter(fill, 0.55)}, {0.55, fill}, {1, Style::Darker(fill, edge)}},
                                     {-3, -4}));
  g.DrawPolygon(StarPoints(OUTER, INNER));
  g.EndFill();
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.35);
  const auto outer = StarPoints(OUTER - 2.5, INNER - 1.2);
  // Each facet joins the centre, a tip and the notch before it; adding 9 modulo 10 steps back one,
  // so tip 0 pairs with notch 9. The smaller radii, 10 and 4.4, keep the facets inside the rim.
  for (int i = 0; i < 10; i += 2) {
    // Light facets on the upper-left side of each point.
    g.DrawPolygon({{0, 0}, outer[i], outer[(i + 9) % 10]});
  }
  g.EndFill();
  g.BeginFill(Style::WHITE, 0.85);
  g.DrawEllipse(-5.5, -6.5, 4, 2.6);
  g.EndFill();
  return s;
}

// A four-pointed glint.
void Glint(display::Graphics& g, double cx, double cy, double r, double alpha)
{
  g.NoLine();
  g.BeginFill(Style::WHITE, alpha);
  g.DrawPolygon({{cx, cy - r}, {cx + r * 0.22, cy - r * 0.22}, {cx + r, cy}, {cx + r * 0.22, cy + r * 0.22},
                 {cx, cy + r}, {cx - r * 0.22, cy + r * 0.22}, {cx - r, cy}, {cx - r * 0.22, cy - r * 0.22}});
  g.EndFill();
}

// Builds a whole pose from the few values that a key changes. Rotation is in degrees, and anything
// left out goes back to its default instead of carrying over from the key before.
display::Pose Pose(double scale, double rotation = 0, double alpha = 1, double x = 0, double y = 0)
{
  display::Pose p;
  p.x = x;
  p.y = y;
  p.scaleX = p.scaleY = scale;
  p.rotation = rotation;
  p.alpha = alpha;
  return p;
}

// The resting star: turns one point's worth (72°) per loop, so the loop is seamless, and
// twinkles once a loop.
display::ClipPtr Spinner(std::uint32_t fill)
{
  auto spin = std::make_shared<display::Clip>(SPIN_FRAMES);
  spin->name = "spin";
  spin->mouseChildren = false;
  auto halo = ScreenArt::NewShape("halo");
  halo->graphics.NoLine();
  halo->graphics.BeginFill(display::Paint::Radial({0, 0}, OUTER + 2.5, {{0, fill, 0.45}, {1, fill, 0}}));
  halo->graphics.DrawCircle(0, 0, OUTER + 2.5);
  halo->graphics.EndFill();
  spin->Place(halo, 1, SPIN_FRAMES);
  auto face = spin->Place(StarFace(fill), 1, SPIN_FRAMES);
  spin->Key(face.get(), 1, Pose(1, 0));
  // The last key stops one step short of 72°: 72 × 44 / 45 = 70.4°, or 1.6° a frame. The jump back
  // to frame 1 is then the missing 1.6° step; a full 72° here would show the same picture twice
  // and make the turn hesitate.
  spin->Key(face.get(), SPIN_FRAMES, Pose(1, 72.0 * (SPIN_FRAMES - 1) / SPIN_FRAMES));
  auto glint = ScreenArt::NewShape("glint");
  Glint(glint->graphics, 0, 0, 6, 0.95);
  auto placed = spin->Place(glint, 30, 40);
  // The offset (5, -6) is repeated in all three keys, because a key without it would pull the
  // glint to the star's centre.
  spin->Key(placed.get(), 30, Pose(0.1, 0, 1, 5, -6));
  spin->Key(placed.get(), 35, Pose(1, 45, 1, 5, -6));
  spin->Key(placed.get(), 40, Pose(0.1, 90, 1, 5, -6));
  return spin;
}

display::ShapePtr Sparkles(std::uint32_t fill)
{
  auto s = ScreenArt::NewShape("sparkles");
  auto& g = s->graphics;
  for (int i = 0; i < 8; ++i) {
    // Glints sit at 22.5° plus multiples of 45°, large ones at 19 px alternating with small ones
    // at 14 px. The dots below use plain multiples of 45°, which places them in the gaps.
    const double a = i * std::numbers::pi / 4 + std::numbers::pi / 8;
    const double d = i % 2 ? 14 : 19;
    Glint(g, d * std::cos(a), d * std::sin(a), i % 2 ? 3.5 : 5, 1);
  }
  g.NoLine();
  for (int i = 0; i < 8; ++i) {
    const double a = i * std::numbers::pi / 4;
    g.BeginFill(i % 2 ? Style::WHITE : Style::Lighter(fill, 0.3), 1);
    g.DrawCircle(16 * std::cos(a), 16 * std::sin(a), 1.8);
    g.EndFill();
  }
  return s;
}

display::ClipPtr MakeStar(const char* name, std::uint32_t fill, int endFrame)
{
  auto clip = std::make_shared<display::Clip>(endFrame);
  clip->name = name;
  clip->mouseChildren = false;
  clip->AddLabel(1, "static");
  clip->AddLabel(2, "take");
  clip->Place(Spinner(fill), 1, 1);

  auto face = clip->Place(StarFace(fill), 2, endFrame);
  // The swell takes the first third: integer division gives frame 5 for 12 frames and frame 8 for
  // 20. Below 5 frames in all, this key would land on frame 2 together with the first one.
  const int mid = 2 + (endFrame - 2) / 3;
  clip->Key(face.get(), 2, Pose(1, 0));
  clip->Key(face.get(), mid, Pose(1.45, 40));
  clip->Key(face.get(), endFrame, Pose(0.3, 160, 0));

  auto ring = ScreenArt::NewShape("ring");
  ring->graphics.LineStyle(2.5, Style::Lighter(fill, 0.4), 0.9);
  ring->graphics.DrawCircle(0, 0, 12);
  auto r = clip->Place(ring, 2, endFrame);
  clip->Key(r.get(), 2, Pose(0.5, 0, 0.9));
  clip->Key(r.get(), endFrame, Pose(2.4, 0, 0));

  auto sparks = clip->Place(Sparkles(fill), 3, endFrame);
  clip->Key(sparks.get(), 3, Pose(0.4, 0));
  clip->Key(sparks.get(), endFrame, Pose(1.7, 60, 0));

  // A raw pointer, because a shared_ptr kept in the clip's own script would make the clip own
  // itself and never be freed.
  display::Clip* self = clip.get();
  // Without this stop, a playing clip would run from rest straight into the pick-up effect.
  clip->AddFrameScript(1, [self] { self->Stop(); });
  clip->AddFrameScript(endFrame, [self] { self->Stop(); });
  clip->GotoAndStop(1);
  return clip;
}

} // namespace

display::ClipPtr MakeSilverStar() { return MakeStar("aSilverStar", Style::SILVER, 12); }
display::ClipPtr MakeGoldStar() { return MakeStar("aGoldStar", Style::GOLD, 20); }

void RegisterStarSymbols(SymbolLibrary& library)
{
  Register(library, "aSilverStar", MakeSilverStar);
  Register(library, "aGoldStar", MakeGoldStar);
}

} // namespace artwork
