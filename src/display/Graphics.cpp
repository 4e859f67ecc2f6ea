/*
 * Records pen calls as a list of vector paths and answers bounds and hit-test queries on them.
 * Drawing calls go through Open(), which hands back the path under construction or starts one with
 * the current fill and line; a style change only lowers `penDown`, so the next drawing call begins
 * a new path. The rectangle, circle and polygon helpers are built on those same pen calls. Changes
 * to the drawing raise the version, which Bounds() checks before reusing its cached result, and
 * Contains() uses those bounds to reject distant points before walking any curve.
 */
#include "display/Graphics.h"

#include <cmath>
#include <limits>
#include <numbers>

// Hit tests flatten each cubic into a fixed number of chords: at artwork sizes (a few hundred
// pixels) 16 chords keep the error well under a pixel, and the walk needs no allocation.

namespace display {

namespace {

constexpr int CUBIC_STEPS = 16;
constexpr double KAPPA = 0.5522847498307936; // cubic control distance for a quarter circle

Point CubicAt(Point p0, Point p1, Point p2, Point p3, double t)
{
  const double u = 1 - t;
  const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
  return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
}

bool Same(Point a, Point b) { return a.x == b.x && a.y == b.y; }

// Calls seg(a, b) for every straight piece of `path`, curves flattened. With `closeAll` every
// sub-path is closed (as a fill is); otherwise only those that end in Close.
template <class F> void ForEachSegment(const VectorPath& path, bool closeAll, F&& seg)
{
  Point start, cur;
  bool open = false;
  // A Line or Cubic straight after Close has no Move of its own, so it opens a new sub-path where
  // the closed one began.
  auto begin = [&] {
    if (!open) {
      start = cur;
      open = true;
    }
  };
  auto finish = [&] {
    if (open && closeAll && !Same(cur, start))
      seg(cur, start);
    open = false;
  };
  for (const PathCommand& c : path.commands) {
    switch (c.op) {
    case PathCommand::Op::Move:
      finish();
      start = cur = c.p1;
      open = true;
      break;
    case PathCommand::Op::Line:
      begin();
      seg(cur, c.p1);
      cur = c.p1;
      break;
    case PathCommand::Op::Cubic: {
      begin();
      Point prev = cur;
      for (int i = 1; i <= CUBIC_STEPS; ++i) {
        // The last chord ends on the exact end point, not a computed one, because Same() compares
        // exactly and a rounding error would add a tiny closing segment.
        const Point q = i == CUBIC_STEPS ? c.p3 : CubicAt(cur, c.p1, c.p2, c.p3, double(i) / CUBIC_STEPS);
        seg(prev, q);
        prev = q;
      }
      cur = c.p3;
      break;
    }
    case PathCommand::Op::Close:
      if (open && !Same(cur, start))
        seg(cur, start);
      cur = start;
      open = false;
      break;
    }
  }
  finish();
}

struct Extent {
  // Starts inside out, so the first Add() sets all four sides and Valid() stays false until a
  // point has arrived.
  double l = std::numeric_limits<double>::infinity(), t = l, r = -l, b = -l;
  void Add(Point p)
  {
    l = std::min(l, p.x);
    t = std::min(t, p.y);
    r = std::max(r, p.x);
    b = std::max(b, p.y);
  }
  bool Valid() const { return l <= r; }
};

// Extremes of one coordinate of a cubic on 0 < t < 1, where its derivative vanishes.
template <class F> void CubicExtremes(double p0, double p1, double p2, double p3, F&& at)
{
  // A third of the derivative, written as a·t² + b·t + c. For the values 0, 1, 1, 0 this gives a =
  // 0, b = -2, c = 1, so the linear branch finds the extreme at t = 0.5.
  const double a = -p0 + 3 * p1 - 3 * p2 + p3;
  const double b = 2 * (p0 - 2 * p1 + p2);
  const double c = p1 - p0;
  auto tryT = [&](double t) {
    if (t > 0 && t < 1)
      at(t);
  };
  // Without the square term the quadratic formula would divide by zero; if b vanishes too, the
  // coordinate has no isolated extreme to report.
  if (std::abs(a) < 1e-12) {
    if (std::abs(b) > 1e-12)
      tryT(-c / b);
    return;
  }
  const double disc = b * b - 4 * a * c;
  if (disc < 0)
    return;
  const double sq = std::sqrt(disc);
  tryT((-b + sq) / (2 * a));
  tryT((-b - sq) / (2 * a));
}

double SegmentDistanceSq(Point p, Point a, Point b)
{
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len = dx * dx + dy * dy;
  // A segment of no length counts as the point `a`, which avoids dividing by zero; clamping t then
  // measures to the nearer end when `p` lies beyond the segment.
  double t = len > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len : 0;
  t = std::clamp(t, 0.0, 1.0);
  const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
  return ex * ex + ey * ey;
}

} // namespace

// The version keeps counting up instead of restarting, so a cache cannot take the emptied drawing
// for an earlier one.
void Graphics::Clear()
{
  paths.clear();
  fill = Paint{};
  line.reset();
  penDown = false;
  pen = subpathStart = Point{};
  Changed();
}

void Graphics::LineStyle(double width, std::uint32_t color, double alpha)
{
  if (width < 0) {
    NoLine();
    return;
  }
  Stroke s;
  s.width = width;
  s.color = color;
  s.alpha = alpha;
  LineStyle(s);
}

void Graphics::LineStyle(const Stroke& stroke)
{
  line = stroke;
  // Paths already drawn keep their old style. The pen stays where it is, so a LineTo after the
  // change continues from the same point in a new path.
  penDown = false;
}

void Graphics::NoLine()
{
  line.reset();
  penDown = false;
}

void Graphics::BeginFill(std::uint32_t color, double alpha) { BeginFill(Paint::Solid(color, alpha)); }

void Graphics::BeginFill(const Paint& paint)
{
  fill = paint;
  penDown = false;
}

void Graphics::EndFill()
{
  fill = Paint{};
  penDown = false;
}

// The reference points into `paths`, so it must not be used after another path is added. The
// version rises here, before the caller appends its command.
VectorPath& Graphics::Open()
{
  if (!penDown || paths.empty()) {
    VectorPath p;
    p.fill = fill;
    p.stroke = line;
    paths.push_back(std::move(p));
    penDown = true;
  }
  Changed();
  return paths.back();
}

void Graphics::MoveTo(double x, double y)
{
  Open().commands.push_back({PathCommand::Op::Move, {x, y}, {}, {}});
  pen = subpathStart = {x, y};
}

void Graphics::LineTo(double x, double y)
{
  VectorPath& p = Open();
  // A path just begun by a style change has no start yet, so the pen position is written as its
  // Move.
  if (p.commands.empty()) {
    p.commands.push_back({PathCommand::Op::Move, pen, {}, {}});
    subpathStart = pen;
  }
  p.commands.push_back({PathCommand::Op::Line, {x, y}, {}, {}});
  pen = {x, y};
}

void Graphics::CurveTo(double cx, double cy, double x, double y)
{
  // Each cubic control lies two thirds of the way from an end point to the quadratic's control.
  // From (0, 0) through (3, 3) to (6, 0), the controls become (2, 2) and (4, 2).
  const Point p0 = pen;
  CubicTo(p0.x + 2.0 / 3.0 * (cx - p0.x), p0.y + 2.0 / 3.0 * (cy - p0.y), x + 2.0 / 3.0 * (cx - x),
          y + 2.0 / 3.0 * (cy - y), x, y);
}

void Graphics::CubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y)
{
  VectorPath& p = Open();
  if (p.commands.empty()) {
    p.commands.push_back({PathCommand::Op::Move, pen, {}, {}});
    subpathStart = pen;
  }
  p.commands.push_back({PathCommand::Op::Cubic, {c1x, c1y}, {c2x, c2y}, {x, y}});
  pen = {x, y};
}

void Graphics::ArcTo(double cx, double cy, double radius, double a0, double a1)
{
  const Point start{cx + radius * std::cos(a0), cy + radius * std::sin(a0)};
  VectorPath& p = Open();
  if (p.commands.empty()) {
    p.commands.push_back({PathCommand::Op::Move, start, {}, {}});
    subpathStart = start;
  } else if (!Same(pen, start)) {
    p.commands.push_back({PathCommand::Op::Line, start, {}, {}});
  }
  pen = start;
  const double sweep = a1 - a0;
  // At most a quarter turn per cubic, so a sweep of π gives 2 pieces. The small subtraction stops
  // rounding from splitting an exact quarter in two, and the minimum of 1 keeps `step` from
  // dividing by zero on an empty sweep.
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (std::numbers::pi / 2) - 1e-9)));
  const double step = sweep / pieces;
  // For a quarter turn this equals KAPPA times the radius. A negative sweep makes it negative,
  // which turns the control points to the other side for a backward arc.
  const double k = 4.0 / 3.0 * std::tan(step / 4) * radius;
  double a = a0;
  for (int i = 0; i < pieces; ++i) {
    const double b = a + step;
    const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
    const Point end{cx + radius * cb, cy + radius * sb};
    p.commands.push_back({PathCommand::Op::Cubic, {pen.x - k * sa, pen.y + k * ca}, {end.x + k * sb, end.y - k * cb}, end});
    pen = end;
    a = b;
  }
}

void Graphics::ClosePath()
{
  if (paths.empty() || !penDown)
    return;
  Open().commands.push_back({PathCommand::Op::Close, {}, {}, {}});
  pen = subpathStart;
}

void Graphics::DrawRect(double x, double y, double w, double h)
{
  DrawPolygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

void Graphics::DrawRoundRect(double x, double y, double w, double h, double radius)
{
  // Corners may not overlap: a 100 by 40 rectangle asked for radius 30 gets 20.
  const double r = std::clamp(radius, 0.0, std::min(std::abs(w), std::abs(h)) / 2);
  if (r <= 0) {
    DrawRect(x, y, w, h);
    return;
  }
  const double k = r * KAPPA;
  const double rx = x + w, by = y + h;
  MoveTo(x + r, y);
  LineTo(rx - r, y);
  CubicTo(rx - r + k, y, rx, y + r - k, rx, y + r);
  LineTo(rx, by - r);
  CubicTo(rx, by - r + k, rx - r + k, by, rx - r, by);
  LineTo(x + r, by);
  CubicTo(x + r - k, by, x, by - r + k, x, by - r);
  LineTo(x, y + r);
  CubicTo(x, y + r - k, x + r - k, y, x + r, y);
  ClosePath();
}

void Graphics::DrawCircle(double cx, double cy, double r) { DrawEllipse(cx - r, cy - r, 2 * r, 2 * r); }

void Graphics::DrawEllipse(double x, double y, double w, double h)
{
  // Four quarter curves, starting and ending at the rightmost point.
  const double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry;
  const double kx = rx * KAPPA, ky = ry * KAPPA;
  MoveTo(cx + rx, cy);
  CubicTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
  CubicTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
  CubicTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
  CubicTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
  ClosePath();
}

void Graphics::DrawPolygon(const std::vector<Point>& points)
{
  if (points.empty())
    return;
  MoveTo(points[0].x, points[0].y);
  for (std::size_t i = 1; i < points.size(); ++i)
    LineTo(points[i].x, points[i].y);
  ClosePath();
}

void Graphics::AddPath(VectorPath path)
{
  paths.push_back(std::move(path));
  // Later pen calls must start their own path, not extend the one just handed in.
  penDown = false;
  Changed();
}

const std::vector<VectorPath>& Graphics::Paths() const { return paths; }

bool Graphics::Empty() const
{
  for (const VectorPath& p : paths)
    if (!p.commands.empty())
      return false;
  return true;
}

Rect Graphics::Bounds(bool withStrokes) const
{
  const int slot = withStrokes ? 1 : 0;
  if (boundsVersion[slot] == version)
    return boundsCache[slot];
  Extent all;
  for (const VectorPath& path : paths) {
    Extent e;
    // A Move counts only once something is drawn from it, so a trailing MoveTo does not enlarge
    // the bounds.
    Point cur, pendingMove;
    bool moved = false;
    for (const PathCommand& c : path.commands) {
      switch (c.op) {
      case PathCommand::Op::Move:
        pendingMove = cur = c.p1;
        moved = true;
        break;
      case PathCommand::Op::Line:
        e.Add(moved ? pendingMove : cur);
        moved = false;
        e.Add(c.p1);
        cur = c.p1;
        break;
      case PathCommand::Op::Cubic: {
        e.Add(moved ? pendingMove : cur);
        moved = false;
        const Point p0 = cur;
        e.Add(c.p3);
        auto add = [&](double t) { e.Add(CubicAt(p0, c.p1, c.p2, c.p3, t)); };
        CubicExtremes(p0.x, c.p1.x, c.p2.x, c.p3.x, add);
        CubicExtremes(p0.y, c.p1.y, c.p2.y, c.p3.y, add);
        cur = c.p3;
        break;
      }
      case PathCommand::Op::Close:
        break;
      }
    }
    // A path that draws nothing still holds infinite sides, which must not reach the total.
    if (!e.Valid())
      continue;
    if (withStrokes && path.stroke && path.stroke->width > 0) {
      const double h = path.stroke->width / 2;
      e.l -= h;
      e.t -= h;
      e.r += h;
      e.b += h;
    }
    all.Add({e.l, e.t});
    all.Add({e.r, e.b});
  }
  const Rect r = all.Valid() ? Rect{all.l, all.t, all.r - all.l, all.b - all.t} : Rect{};
  boundsCache[slot] = r;
  boundsVersion[slot] = version;
  return r;
}

bool Graphics::Contains(Point p) const
{
  if (paths.empty())
    return false;
  const Rect box = Bounds(true);
  // Phrased as a negated "inside" test so that a NaN coordinate is rejected as well.
  if (!(p.x >= box.x && p.x <= box.Right() && p.y >= box.y && p.y <= box.Bottom()))
    return false;
  for (const VectorPath& path : paths) {
    if (path.fill.kind != Paint::Kind::None) {
      int winding = 0;
      ForEachSegment(path, true, [&](Point a, Point b) {
        const double cross = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
        // Counts edges crossing the row to the right of `p`, up as one sign and down as the other.
        // Including only one end of each edge makes a corner shared by two edges count once. For a
        // square from (0, 0) to (10, 10) and p = (5, 5), only the edge at x = 10 counts, giving 1.
        if (a.y <= p.y) {
          if (b.y > p.y && cross > 0)
            ++winding;
        } else if (b.y <= p.y && cross < 0) {
          --winding;
        }
      });
      // The remainder of a negative winding is -1, hence the comparison with 0 and not with 1.
      if (path.evenOdd ? (winding % 2 != 0) : (winding != 0))
        return true;
    }
    if (path.stroke && path.stroke->width > 0) {
      const double h = path.stroke->width / 2;
      bool hit = false;
      // Sub-paths stay open here, so the gap between an unclosed line's ends is not hit.
      ForEachSegment(path, false, [&](Point a, Point b) {
        if (!hit && SegmentDistanceSq(p, a, b) <= h * h)
          hit = true;
      });
      if (hit)
        return true;
    }
  }
  return false;
}

} // namespace display
