#include "artwork/BackgroundArt.h"

#include "artwork/AllSymbols.h"
#include "artwork/ScreenArt.h"
#include "artwork/SymbolLibrary.h"
#include "display/AreaShape.h"
#include "display/Shape.h"
#include "display/ViewArea.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace artwork {

namespace {

// The far ridges' point lists end at a literal 630, so a change of width has to be made there as
// well.
constexpr double W = 630;
constexpr double H = 420;
// The near layer: enough tiles for the widest level at half speed, one more on each side for
// a window wider than the design area, and ground far below.
constexpr int TILES = 10;
constexpr double GROUND_BOTTOM = 900;

// What a backdrop must cover: the design area and whatever more of the plane the window shows.
display::Rect Cover(const display::Rect& area) { return display::ViewArea::Design().Union(area); }

// A repeatable small number in [0, 1) for slot `k` of a series `seed`.
double Jitter(int k, int seed)
{
  std::uint32_t h = static_cast<std::uint32_t>(k) * 2654435761u ^ static_cast<std::uint32_t>(seed) * 40503u;
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  return (h & 0xFFFF) / 65536.0;
}

// `peaks` (left to right) continued on both sides until they pass `from` and `to`: hills of
// the same spacing and heights, alternating high and low, so the ridge never ends in view.
std::vector<display::Point> Continued(const std::vector<display::Point>& peaks, double from, double to, int seed)
{
  double top = peaks.front().y, low = peaks.front().y;
  for (const display::Point& q : peaks) {
    top = std::min(top, q.y);
    low = std::max(low, q.y);
  }
  const double step = (peaks.back().x - peaks.front().x) / static_cast<double>(peaks.size() - 1);
  const double mid = (top + low) / 2, swing = low - top;
  auto next = [&](const display::Point& beside, double dir, int k) {
    // The one beside was low: this one is high, and the other way round.
    const bool high = beside.y >= mid;
    const double y = high ? top + swing * 0.3 * Jitter(k, seed) : low - swing * 0.3 * Jitter(k, seed);
    return display::Point{beside.x + dir * step * (0.85 + 0.3 * Jitter(k, seed + 1)), y};
  };
  std::vector<display::Point> left, right;
  for (int k = 1; (left.empty() ? peaks.front().x : left.back().x) > from; ++k)
    left.push_back(next(left.empty() ? peaks.front() : left.back(), -1, -k));
  for (int k = 1; (right.empty() ? peaks.back().x : right.back().x) < to; ++k)
    right.push_back(next(right.empty() ? peaks.back() : right.back(), 1, k));
  std::vector<display::Point> all(left.rbegin(), left.rend());
  all.insert(all.end(), peaks.begin(), peaks.end());
  all.insert(all.end(), right.begin(), right.end());
  return all;
}

// Filled by position in the makers below, so the field order is part of the contract: two colours
// swapped would still compile. Colours are 0xRRGGBB.
struct Palette {
  std::uint32_t skyTop, skyMid, skyBottom;
  std::uint32_t sunCore, sunEdge, rays;
  double rayAlpha;
  std::uint32_t farHill, farHillShade;
  std::uint32_t hillTop, hillBottom, hillEdge;
  std::uint32_t detail;
};

// A sun with rays, its origin at its centre, so that turning it shows.
display::ShapePtr Sun(const Palette& p, double radius)
{
  auto s = ScreenArt::NewShape("sunFace");
  auto& g = s->graphics;
  g.NoLine();
  // The glow fades to alpha 0 at its rim, so it shows no edge; for radius 34 it reaches 88.4 px.
  // It is drawn first to lie under the rays and the disc.
  g.BeginFill(display::Paint::Radial({0, 0}, radius * 2.6, {{0, p.sunEdge, 0.45}, {1, p.sunEdge, 0}}));
  g.DrawCircle(0, 0, radius * 2.6);
  g.EndFill();
  g.BeginFill(p.rays, p.rayAlpha);
  // Twelve rays stand 30° apart, each about 16° wide at its base, which leaves gaps of roughly 14°
  // between them.
  for (int i = 0; i < 12; ++i) {
    const double a = i * std::numbers::pi / 6, da = std::numbers::pi / 22;
    g.DrawPolygon({{radius * 1.15 * std::cos(a - da), radius * 1.15 * std::sin(a - da)},
                   {radius * 2.1 * std::cos(a), radius * 2.1 * std::sin(a)},
                   {radius * 1.15 * std::cos(a + da), radius * 1.15 * std::sin(a + da)}});
  }
  g.EndFill();
  g.LineStyle(3, p.sunEdge);
  g.BeginFill(display::Paint::Radial({0, 0}, radius, {{0, p.sunCore}, {1, p.sunEdge}}, {-radius * 0.3, -radius * 0.3}));
  g.DrawCircle(0, 0, radius);
  g.EndFill();
  return s;
}

// (x, y) is the centre of the left puff, and s scales everything around it. With x = 60 and s =
// 1.1 the cloud spans x from 42.4 to 121.6.
void Cloud(display::Graphics& g, double x, double y, double s, double alpha)
{
  g.NoLine();
  g.BeginFill(0xFFFFFF, alpha);
  g.DrawCircle(x, y, 16 * s);
  g.DrawCircle(x + 18 * s, y - 8 * s, 20 * s);
  g.DrawCircle(x + 40 * s, y, 15 * s);
  g.DrawRoundRect(x - 14 * s, y, 70 * s, 14 * s, 7 * s);
  g.EndFill();
}

// The smooth line through `peaks` (x, y pairs), level at each of them, from the pen at the first.
void RidgeTop(display::Graphics& g, const std::vector<display::Point>& peaks)
{
  for (std::size_t i = 1; i < peaks.size(); ++i) {
    const display::Point a = peaks[i - 1], b = peaks[i];
    const double mx = (a.x + b.x) / 2;
    g.CubicTo(mx, a.y, mx, b.y, b.x, b.y);
  }
}

// A smooth ridge through `peaks`, filled down to `bottom`.
void Ridge(display::Graphics& g, const std::vector<display::Point>& peaks, double bottom)
{
  g.MoveTo(peaks.front().x, bottom);
  g.LineTo(peaks.front().x, peaks.front().y);
  RidgeTop(g, peaks);
  g.LineTo(peaks.back().x, bottom);
  g.ClosePath();
}

display::ContainerPtr Sky(const Palette& p, double sunX, double sunY, double sunR, bool clouds)
{
  auto sky = std::make_shared<display::Container>();
  sky->name = "sky";
  sky->mouseChildren = false;
  // The gradient runs from the top of the design area to its bottom; above it the top colour
  // goes on, and beside it more of the same sky with clouds of its own.
  auto back = std::make_shared<display::AreaShape>([p, clouds](display::Graphics& g, const display::Rect& area) {
    const display::Rect c = Cover(area);
    g.NoLine();
    g.BeginFill(display::Paint::Linear({0, 0}, {0, H}, {{0, p.skyTop}, {0.6, p.skyMid}, {1, p.skyBottom}}));
    g.DrawRect(c.x, c.y, c.width, c.height);
    g.EndFill();
    if (!clouds)
      return;
    Cloud(g, 60, 70, 1.1, 0.9);
    Cloud(g, 300, 45, 0.8, 0.8);
    Cloud(g, 420, 120, 0.6, 0.7);
    constexpr double SLOT = 210;
    for (int k = static_cast<int>(std::floor(c.x / SLOT)); k * SLOT < c.Right(); ++k) {
      if (k >= 0 && k < 3)
        continue; // the design area's own three
      const double x = k * SLOT + 30 + 90 * Jitter(k, 7);
      Cloud(g, x, 50 + 80 * Jitter(k, 11), 0.6 + 0.45 * Jitter(k, 13), 0.7 + 0.2 * Jitter(k, 17));
    }
  });
  back->name = "gradient";
  sky->AddChild(back);
  auto sun = std::make_shared<display::Container>();
  sun->name = "sun";
  sun->x = sunX;
  sun->y = sunY;
  sun->AddChild(Sun(p, sunR));
  sky->AddChild(sun);
  return sky;
}

display::ShapePtr FarHills(const Palette& p, const std::vector<display::Point>& peaks, int seed)
{
  auto s = std::make_shared<display::AreaShape>([p, peaks, seed](display::Graphics& g, const display::Rect& area) {
    const display::Rect c = Cover(area);
    g.NoLine();
    g.BeginFill(display::Paint::Linear({0, 200}, {0, H}, {{0, p.farHill}, {1, p.farHillShade}}));
    Ridge(g, Continued(peaks, c.x, c.Right(), seed), std::max(H, c.Bottom()));
    g.EndFill();
  });
  s->name = "farHills";
  return s;
}

using TileDetail = void (*)(display::Graphics&, const Palette&, int tile);

// The near layer, tile by tile; every tile starts and ends at the same height so they join.
display::ContainerPtr Front(const Palette& p, double edgeY, std::vector<display::Point> peaks, TileDetail detail)
{
  auto front = std::make_shared<display::Container>();
  front->name = "frontMC";
  front->mouseChildren = false;
  for (int t = -1; t <= TILES; ++t) {
    auto tile = ScreenArt::NewShape("tile");
    tile->x = t * W;
    auto& g = tile->graphics;
    // The tile left of the design area looks like one of the far right ones.
    const int look = t < 0 ? t + TILES + 2 : t;
    std::vector<display::Point> ridge{{0, edgeY}};
    for (const display::Point& q : peaks)
      ridge.push_back({q.x, q.y + ((look * 37) % 3 - 1) * 6.0});
    ridge.push_back({W, edgeY});
    // The edge is drawn along the top only: a tile's sides would show where it meets the next.
    g.NoLine();
    g.BeginFill(display::Paint::Linear({0, edgeY - 60}, {0, H + 40}, {{0, p.hillTop}, {1, p.hillBottom}}));
    Ridge(g, ridge, GROUND_BOTTOM);
    g.EndFill();
    g.LineStyle(3, p.hillEdge);
    g.MoveTo(ridge.front().x, ridge.front().y);
    RidgeTop(g, ridge);
    if (detail)
      detail(g, p, look);
    front->AddChild(tile);
  }
  return front;
}

void Meadow(display::Graphics& g, const Palette& p, int tile)
{
  // Little trees and flowers, spaced differently on every tile.
  for (int i = 0; i < 4; ++i) {
    // The remainder adds 0 to 49 px, so the last item starts at 559 at most and stays clear of the
    // tile's right edge.
    const double x = 60 + i * 150 + (tile * 53 + i * 31) % 50;
    // Bases lie at 352, 364 or 376, under the meadow ridge's lowest dip of 345 + 6 = 351, so the
    // trunks stand on the hill.
    const double y = 352 + ((tile + i) % 3) * 12;
    // Trees and flowers alternate, and the order flips from tile to tile: items 0 and 2 are trees
    // on tile 0, items 1 and 3 on tile 1.
    if ((tile + i) % 2 == 0) {
      g.NoLine();
      g.BeginFill(0x8B5A2B);
      g.DrawRect(x - 2.5, y - 14, 5, 16);
      g.EndFill();
      g.LineStyle(2, 0x2E7D32);
      g.BeginFill(display::Paint::Radial({x, y - 26}, 16, {{0, 0x8EE07A}, {1, 0x3FA535}}, {x - 5, y - 31}));
      g.DrawCircle(x, y - 26, 14);
      g.EndFill();
    } else {
      g.NoLine();
      for (int k = 0; k < 3; ++k) {
        g.BeginFill(k == 1 ? 0xFFFFFF : 0xFFE066);
        g.DrawCircle(x + k * 9, y + (k % 2) * 4, 3);
        g.EndFill();
      }
    }
  }
  g.NoLine();
  g.BeginFill(p.detail, 0.35);
  g.DrawEllipse(120 + tile % 3 * 40, 395, 160, 18);
  g.EndFill();
}

void Dunes(display::Graphics& g, const Palette& p, int tile)
{
  g.LineStyle(2, p.detail, 0.6);
  for (int i = 0; i < 3; ++i) {
    // The shift is the same for the three ripples of a tile. It stays below 60, so the last ripple
    // ends at 579 at most.
    const double x = 80 + i * 190 + (tile * 41) % 60;
    const double y = 370 + (i % 2) * 18;
    g.MoveTo(x, y);
    g.CurveTo(x + 30, y - 10, x + 60, y);
  }
  // A cactus now and then.
  if (tile % 2 == 1) {
    const double x = 420, y = 352;
    g.LineStyle(2, 0x2E7D32);
    g.BeginFill(0x5BBE4A);
    g.DrawRoundRect(x - 5, y - 34, 10, 38, 5);
    g.DrawRoundRect(x - 17, y - 24, 8, 16, 4);
    g.DrawRoundRect(x + 9, y - 28, 8, 14, 4);
    // These bars bridge the 4 px gaps between arms and trunk: the left arm ends at x - 9 and the
    // trunk begins at x - 5.
    g.DrawRect(x - 13, y - 12, 10, 5);
    g.DrawRect(x + 3, y - 17, 10, 5);
    g.EndFill();
  }
}

void DuskHills(display::Graphics& g, const Palette& p, int tile)
{
  g.NoLine();
  g.BeginFill(p.detail, 0.8);
  for (int i = 0; i < 3; ++i) {
    const double x = 90 + i * 200 + (tile * 29) % 40;
    const double y = 360 + (i % 2) * 10;
    // Two overlapping triangles make one tree: the lower reaches 40 px up, the upper runs from 18
    // to 52 px.
    g.DrawPolygon({{x - 12, y}, {x, y - 40}, {x + 12, y}});
    g.DrawPolygon({{x - 9, y - 18}, {x, y - 52}, {x + 9, y - 18}});
  }
  g.EndFill();
}

display::ClipPtr Backdrop(const char* name, display::ContainerPtr sky, display::ShapePtr far, display::ContainerPtr front)
{
  auto clip = std::make_shared<display::Clip>(1);
  clip->name = name;
  clip->mouseChildren = false;
  // Placed from back to front; the far layer may be null and is then left out.
  clip->Place(sky, 1, 1);
  if (far)
    clip->Place(far, 1, 1);
  clip->Place(front, 1, 1);
  clip->Stop();
  return clip;
}

} // namespace

display::ClipPtr MakeBackground1()
{
  const Palette p{0x49B6FF, 0x9AD9FF, 0xE4F6FF, 0xFFF7B0, 0xFFC928, 0xFFE45C, 0.7,
                  0xA6DCA0, 0x7CC47A, 0x7EDC5A, 0x3E9B35, 0x2E7D32, 0x2E7D32};
  auto sky = Sky(p, 520, 78, 34, true);
  auto far = FarHills(p, {{0, 300}, {110, 250}, {240, 290}, {380, 235}, {520, 280}, {630, 260}}, 1);
  auto front = Front(p, 340, {{160, 300}, {330, 345}, {480, 295}}, Meadow);
  return Backdrop("aBackground_1", sky, far, front);
}

display::ClipPtr MakeBackground2()
{
  const Palette p{0xFF9A3C, 0xFFC46B, 0xFFEBB0, 0xFFFBE0, 0xFFD36B, 0xFFF1B8, 0.55,
                  0xE8B070, 0xD69A5A, 0xF7D488, 0xE0A84E, 0xB9782E, 0xC98A3E};
  auto sky = Sky(p, 150, 92, 40, false);
  // Distant pyramids on the horizon.
  auto far = std::make_shared<display::AreaShape>([p](display::Graphics& g, const display::Rect& area) {
    const display::Rect c = Cover(area);
    g.NoLine();
    g.BeginFill(display::Paint::Linear({0, 260}, {0, H}, {{0, p.farHill}, {1, p.farHillShade}}));
    Ridge(g, Continued({{0, 330}, {200, 318}, {420, 334}, {630, 322}}, c.x, c.Right(), 2), std::max(H, c.Bottom()));
    g.EndFill();
    for (const auto& [x, s] : std::vector<std::pair<double, double>>{{380, 1.0}, {470, 0.7}, {300, 0.55}}) {
      g.BeginFill(0xE3A55C);
      g.DrawPolygon({{x - 70 * s, 330}, {x, 330 - 80 * s}, {x + 70 * s, 330}});
      g.EndFill();
      g.BeginFill(0xC98A3E);
      g.DrawPolygon({{x, 330 - 80 * s}, {x + 70 * s, 330}, {x + 18 * s, 330}});
      g.EndFill();
    }
  });
  far->name = "farHills";
  auto front = Front(p, 350, {{140, 318}, {320, 362}, {500, 325}}, Dunes);
  return Backdrop("aBackground_2", sky, far, front);
}

display::ClipPtr MakeBackground3()
{
  const Palette p{0x2B1B4F, 0xC2476B, 0xFFB36B, 0xFFE9A8, 0xFF7A3D, 0xFFB36B, 0.45,
                  0x7A3B6E, 0x5A2A5C, 0x4A2A5E, 0x2A1838, 0x1C0F28, 0x1C0F28};
  auto sky = Sky(p, 315, 300, 46, false);
  // A few early stars in the dark top of the sky.
  auto stars = std::make_shared<display::AreaShape>([](display::Graphics& g, const display::Rect& area) {
    const display::Rect c = Cover(area);
    g.NoLine();
    // The same scatter in every 630-px stretch of sky, and more of it higher up.
    for (int span = static_cast<int>(std::floor(c.x / W)); span * W < c.Right(); ++span)
      for (int row = static_cast<int>(std::floor(c.y / 130)); row < 1; ++row)
        for (int i = 0; i < 14; ++i) {
          const int n = i + 14 * (span * 7 + row * 3);
          g.BeginFill(0xFFFFFF, 0.5 + (((n % 3) + 3) % 3) * 0.2);
          g.DrawCircle(span * W + 20 + (((n * 97) % 600) + 600) % 600, row * 130 + 12 + (((n * 53) % 110) + 110) % 110,
                       1 + (((n % 2) + 2) % 2) * 0.8);
          g.EndFill();
        }
  });
  stars->name = "stars";
  sky->AddChildAt(stars, 1);
  auto far = FarHills(p, {{0, 320}, {130, 280}, {260, 315}, {400, 270}, {540, 310}, {630, 290}}, 3);
  auto front = Front(p, 350, {{150, 325}, {320, 360}, {470, 318}}, DuskHills);
  return Backdrop("aBackground_3", sky, far, front);
}

display::ClipPtr MakeNet()
{
  auto clip = std::make_shared<display::Clip>(1);
  clip->name = "aNet";
  clip->mouseChildren = false;
  auto net = std::make_shared<display::AreaShape>([](display::Graphics& g, const display::Rect& area) {
    const display::Rect c = Cover(area);
    constexpr double STEP = 63;
    constexpr double SHIFT = 21; // where the ropes x - y = k cross the top left corner's
    // Two sets of diagonal ropes, a darker core under a lighter twist: x - y = k1, x + y = k2.
    const double top = c.y, bottom = c.Bottom(), left = c.x, right = c.Right();
    const double first1 = std::floor((left - bottom - SHIFT) / STEP) * STEP + SHIFT, last1 = right - top + STEP;
    const double first2 = std::floor((left + top) / STEP) * STEP, last2 = right + bottom + STEP;
    for (int pass = 0; pass < 2; ++pass) {
      g.LineStyle(pass == 0 ? 3.2 : 1.2, pass == 0 ? 0x6B4423 : 0xC8955A, pass == 0 ? 0.65 : 0.8);
      for (double k = first1; k < last1; k += STEP) {
        g.MoveTo(k + top, top);
        g.LineTo(k + bottom, bottom);
      }
      for (double k = first2; k < last2; k += STEP) {
        g.MoveTo(k - top, top);
        g.LineTo(k - bottom, bottom);
      }
    }
    // Knots where the ropes cross.
    g.NoLine();
    g.BeginFill(0x6B4423, 0.9);
    for (double k1 = first1; k1 < last1; k1 += STEP)
      for (double k2 = first2; k2 < last2; k2 += STEP) {
        const double x = (k1 + k2) / 2, y = (k2 - k1) / 2;
        if (x >= left && x <= right && y >= top && y <= bottom)
          g.DrawCircle(x, y, 2.6);
      }
    g.EndFill();
  });
  net->name = "ropes";
  clip->Place(net, 1, 1);
  clip->Stop();
  return clip;
}

void RegisterBackgroundSymbols(SymbolLibrary& library)
{
  // Passes the maker function, not a finished clip; the name repeats the one the maker gives its
  // clip, so change both together.
  Register(library, "aBackground_1", MakeBackground1);
  Register(library, "aBackground_2", MakeBackground2);
  Register(library, "aBackground_3", MakeBackground3);
  Register(library, "aNet", MakeNet);
}

} // namespace artwork
