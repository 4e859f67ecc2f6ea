#include "engine/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace engine {

namespace {

using display::Point;

double Cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

double Dist2(Point a, Point b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

// A corner counts as collinear when the triangle it spans is thinner than this relative to
// its edges; keeps nearly straight runs of editor points from producing slivers.
bool Collinear(Point a, Point b, Point c)
{
  const double cr = Cross(a, b, c);
  const double scale = std::max(Dist2(a, b), Dist2(b, c));
  return std::abs(cr) <= 1e-9 * scale;
}

// Strictly inside or on the edge of triangle abc (positive orientation).
bool InTriangle(Point p, Point a, Point b, Point c)
{
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

bool SamePoint(Point a, Point b) { return a.x == b.x && a.y == b.y; }

// Convex with positive orientation: no corner turns the other way.
bool ConvexPositive(const std::vector<Point>& p)
{
  const std::size_t n = p.size();
  if (n < 3)
    return false;
  for (std::size_t i = 0; i < n; ++i) {
    const Point& a = p[i];
    const Point& b = p[(i + 1) % n];
    const Point& c = p[(i + 2) % n];
    if (Cross(a, b, c) < 0 && !Collinear(a, b, c))
      return false;
  }
  return true;
}

std::vector<Point> DropCollinear(std::vector<Point> p)
{
  bool changed = true;
  while (changed && p.size() >= 3) {
    changed = false;
    for (std::size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
      const std::size_t n = p.size();
      if (Collinear(p[(i + n - 1) % n], p[i], p[(i + 1) % n])) {
        p.erase(p.begin() + static_cast<long>(i));
        changed = true;
        break;
      }
    }
  }
  return p;
}

// Triangles (indices into `v`, positive orientation) covering the simple polygon `v`.
std::vector<std::vector<int>> EarClip(const std::vector<Point>& v)
{
  std::vector<std::vector<int>> triangles;
  std::vector<int> ring(v.size());
  for (std::size_t i = 0; i < v.size(); ++i)
    ring[i] = static_cast<int>(i);

  while (ring.size() > 3) {
    const std::size_t n = ring.size();
    std::size_t best = n;
    double bestScore = -1;
    std::size_t anyConvex = n;
    for (std::size_t i = 0; i < n; ++i) {
      const Point a = v[ring[(i + n - 1) % n]], b = v[ring[i]], c = v[ring[(i + 1) % n]];
      const double cr = Cross(a, b, c);
      if (cr <= 0)
        continue;
      if (anyConvex == n)
        anyConvex = i;
      bool empty = true;
      for (std::size_t j = 0; j < n && empty; ++j) {
        if (j == i || j == (i + n - 1) % n || j == (i + 1) % n)
          continue;
        const Point p = v[ring[j]];
        if (SamePoint(p, a) || SamePoint(p, b) || SamePoint(p, c))
          continue;
        if (InTriangle(p, a, b, c))
          empty = false;
      }
      if (!empty)
        continue;
      // Prefer the fattest ear: fewer slivers for the merge to work with.
      const double score = cr / std::max(1e-12, std::max({Dist2(a, b), Dist2(b, c), Dist2(a, c)}));
      if (score > bestScore) {
        bestScore = score;
        best = i;
      }
    }
    if (best == n)
      best = anyConvex; // crossing or degenerate outline: clip a convex corner anyway
    if (best == n) {
      // No convex corner is left: what remains has no area of its own; drop a vertex so the
      // loop still ends.
      ring.erase(ring.begin());
      continue;
    }
    const std::size_t prev = (best + n - 1) % n, next = (best + 1) % n;
    triangles.push_back({ring[prev], ring[best], ring[next]});
    ring.erase(ring.begin() + static_cast<long>(best));
  }
  if (ring.size() == 3 && Cross(v[ring[0]], v[ring[1]], v[ring[2]]) > 0)
    triangles.push_back(ring);
  return triangles;
}

std::vector<Point> ToPoints(const std::vector<int>& idx, const std::vector<Point>& v)
{
  std::vector<Point> out;
  out.reserve(idx.size());
  for (int i : idx)
    out.push_back(v[i]);
  return out;
}

// Merges piece `b` into `a` across the shared edge a[i]→a[i+1] == b[j+1]→b[j].
std::vector<int> Merge(const std::vector<int>& a, std::size_t i, const std::vector<int>& b, std::size_t j)
{
  std::vector<int> out;
  const std::size_t na = a.size(), nb = b.size();
  // a from a[i+1] around to a[i], then b's vertices strictly between b[j+1] and b[j].
  for (std::size_t k = 0; k < na; ++k)
    out.push_back(a[(i + 1 + k) % na]);
  for (std::size_t k = 2; k < nb; ++k)
    out.push_back(b[(j + k) % nb]);
  return out;
}

// Hertel–Mehlhorn: remove inessential diagonals while the merged piece stays convex and
// within the vertex limit.
std::vector<std::vector<int>> MergePieces(std::vector<std::vector<int>> pieces, const std::vector<Point>& v,
                                          int maxVertices)
{
  bool merged = true;
  while (merged) {
    merged = false;
    std::map<std::pair<int, int>, std::pair<std::size_t, std::size_t>> edges; // directed edge → piece, index
    for (std::size_t p = 0; p < pieces.size(); ++p) {
      const auto& piece = pieces[p];
      for (std::size_t k = 0; k < piece.size(); ++k)
        edges[{piece[k], piece[(k + 1) % piece.size()]}] = {p, k};
    }
    std::vector<bool> gone(pieces.size(), false);
    for (std::size_t p = 0; p < pieces.size(); ++p) {
      if (gone[p])
        continue;
      for (std::size_t k = 0; k < pieces[p].size(); ++k) {
        const auto& piece = pieces[p];
        const int from = piece[k], to = piece[(k + 1) % piece.size()];
        const auto it = edges.find({to, from});
        if (it == edges.end())
          continue;
        const std::size_t q = it->second.first;
        if (q == p || gone[q])
          continue;
        const std::size_t j = it->second.second;
        if (pieces[q][j] != to || pieces[q][(j + 1) % pieces[q].size()] != from)
          continue; // stale after an earlier merge in this pass
        std::vector<int> candidate = Merge(piece, k, pieces[q], j);
        if (static_cast<int>(candidate.size()) > maxVertices)
          continue;
        if (!ConvexPositive(ToPoints(candidate, v)))
          continue;
        pieces[p] = std::move(candidate);
        gone[q] = true;
        merged = true;
        break;
      }
    }
    if (merged) {
      std::vector<std::vector<int>> kept;
      for (std::size_t p = 0; p < pieces.size(); ++p)
        if (!gone[p])
          kept.push_back(std::move(pieces[p]));
      pieces = std::move(kept);
    }
  }
  return pieces;
}

} // namespace

double ShoelaceSum(const Polygon& p)
{
  double s = 0;
  const std::size_t n = p.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Point& a = p[i];
    const Point& b = p[(i + 1) % n];
    s += a.x * b.y - b.x * a.y;
  }
  return s;
}

double PolygonArea(const Polygon& p) { return std::abs(ShoelaceSum(p)) * 0.5; }

bool IsConvex(const Polygon& polygon)
{
  if (polygon.size() < 3)
    return false;
  if (ShoelaceSum(polygon) >= 0)
    return ConvexPositive(polygon);
  Polygon r(polygon.rbegin(), polygon.rend());
  return ConvexPositive(r);
}

Polygon CleanPolygon(const Polygon& polygon, double weld)
{
  const double weld2 = weld * weld;
  Polygon out;
  for (const Point& p : polygon) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
      continue;
    if (!out.empty() && Dist2(out.back(), p) < weld2)
      continue;
    out.push_back(p);
  }
  while (out.size() > 1 && Dist2(out.front(), out.back()) < weld2)
    out.pop_back();
  out = DropCollinear(std::move(out));
  if (out.size() < 3)
    return out;
  if (ShoelaceSum(out) < 0)
    std::reverse(out.begin(), out.end());
  return out;
}

PolygonList SplitConvex(const Polygon& convex, int maxVertices)
{
  PolygonList out;
  const int n = static_cast<int>(convex.size());
  maxVertices = std::max(3, maxVertices);
  if (n < 3)
    return out;
  if (n <= maxVertices) {
    out.push_back(convex);
    return out;
  }
  // A fan from vertex 0: each piece shares its first edge with the previous piece's last.
  int start = 1;
  while (start < n - 1) {
    const int end = std::min(n - 1, start + maxVertices - 2);
    Polygon piece{convex[0]};
    for (int i = start; i <= end; ++i)
      piece.push_back(convex[i]);
    out.push_back(std::move(piece));
    start = end;
  }
  return out;
}

PolygonList ConvexDecompose(const Polygon& outline, int maxVertices, double weld)
{
  const Polygon clean = CleanPolygon(outline, weld);
  if (clean.size() < 3)
    return {};
  if (ConvexPositive(clean))
    return SplitConvex(clean, maxVertices);
  std::vector<std::vector<int>> pieces = MergePieces(EarClip(clean), clean, std::max(3, maxVertices));
  PolygonList out;
  for (const auto& piece : pieces) {
    Polygon p = DropCollinear(ToPoints(piece, clean));
    if (p.size() >= 3)
      out.push_back(std::move(p));
  }
  return out;
}

} // namespace engine
