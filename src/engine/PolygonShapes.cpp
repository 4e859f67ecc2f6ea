#include "engine/PolygonShapes.h"

#include "engine/ConvexDecomposition.h"

namespace engine {

namespace {
// Smallest area kept, square metres: far above float noise, far below anything visible.
constexpr double MIN_AREA = 1e-6;
} // namespace

bool IsValidBox2DPolygon(const b2Vec2* vertices, int count)
{
  if (count < 3 || count > b2_maxPolygonVertices)
    return false;
  b2Vec2 ps[b2_maxPolygonVertices];
  int n = 0;
  for (int i = 0; i < count; ++i) {
    const b2Vec2 v = vertices[i];
    if (!v.IsValid())
      return false;
    bool unique = true;
    for (int j = 0; j < n; ++j)
      if (b2DistanceSquared(v, ps[j]) < ((0.5f * b2_linearSlop) * (0.5f * b2_linearSlop))) {
        unique = false;
        break;
      }
    if (unique)
      ps[n++] = v;
  }
  if (n < 3)
    return false;

  // The same gift wrapping as Set, so a hull that would trip its asserts is caught here.
  int i0 = 0;
  float x0 = ps[0].x;
  for (int i = 1; i < n; ++i) {
    const float x = ps[i].x;
    if (x > x0 || (x == x0 && ps[i].y < ps[i0].y)) {
      i0 = i;
      x0 = x;
    }
  }
  int hull[b2_maxPolygonVertices];
  int m = 0;
  int ih = i0;
  for (;;) {
    if (m >= b2_maxPolygonVertices)
      return false;
    hull[m] = ih;
    int ie = 0;
    for (int j = 1; j < n; ++j) {
      if (ie == ih) {
        ie = j;
        continue;
      }
      const b2Vec2 r = ps[ie] - ps[hull[m]];
      const b2Vec2 v = ps[j] - ps[hull[m]];
      const float c = b2Cross(r, v);
      if (c < 0.0f)
        ie = j;
      if (c == 0.0f && v.LengthSquared() > r.LengthSquared())
        ie = j;
    }
    ++m;
    ih = ie;
    if (ie == i0)
      break;
  }
  if (m < 3)
    return false;

  b2Vec2 hv[b2_maxPolygonVertices];
  for (int i = 0; i < m; ++i)
    hv[i] = ps[hull[i]];
  for (int i = 0; i < m; ++i) {
    const b2Vec2 edge = hv[i + 1 < m ? i + 1 : 0] - hv[i];
    if (edge.LengthSquared() <= b2_epsilon * b2_epsilon)
      return false;
  }
  // Set and the mass computation both demand an area above b2_epsilon, computed from the
  // first vertex as reference.
  float area = 0;
  const b2Vec2 s = hv[0];
  for (int i = 0; i < m; ++i) {
    const b2Vec2 e1 = hv[i] - s;
    const b2Vec2 e2 = (i + 1 < m ? hv[i + 1] : hv[0]) - s;
    area += 0.5f * b2Cross(e1, e2);
  }
  return area > b2_epsilon && area > MIN_AREA;
}

std::vector<std::vector<b2Vec2>> PhysicsPieces(const Polygon& pixels, double scale, int* dropped)
{
  std::vector<std::vector<b2Vec2>> out;
  int lost = 0;
  // Counted on every way out; an outline with no area at all counts as one lost piece.
  struct Tell {
    int* to;
    int& n;
    ~Tell()
    {
      if (to)
        *to = n;
    }
  } tell{dropped, lost};
  // Weld at Set's own distance, expressed in pixels.
  const double weld = 0.5 * b2_linearSlop * scale;
  const Polygon clean = CleanPolygon(pixels, weld);
  if (clean.size() < 3 || PolygonArea(clean) / (scale * scale) <= MIN_AREA) {
    lost = 1;
    return out;
  }
  const PolygonList pieces = IsConvex(clean) ? SplitConvex(clean, b2_maxPolygonVertices)
                                             : ConvexDecompose(clean, b2_maxPolygonVertices, weld);
  for (const Polygon& piece : pieces) {
    std::vector<b2Vec2> v;
    v.reserve(piece.size());
    for (const display::Point& p : piece)
      v.emplace_back(static_cast<float>(p.x / scale), static_cast<float>(p.y / scale));
    if (IsValidBox2DPolygon(v.data(), static_cast<int>(v.size())))
      out.push_back(std::move(v));
    else
      ++lost;
  }
  return out;
}

} // namespace engine
