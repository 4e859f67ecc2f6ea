#pragma once
#include "Types/Angle.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace display {

/// A point in some display object's coordinate space (pixels, y down).
struct Point {
  double x = 0;
  double y = 0;
};

/// An axis-aligned rectangle (pixels, y down). Empty when width or height is 0.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double Left() const { return x; }
  double Top() const { return y; }
  double Right() const { return x + width; }
  double Bottom() const { return y + height; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool Contains(Point p) const { return p.x >= x && p.x <= Right() && p.y >= y && p.y <= Bottom(); }
  /// Overlap with touching edges counting as overlap; an empty rect overlaps nothing.
  bool Intersects(const Rect& o) const
  {
    if (IsEmpty() || o.IsEmpty())
      return false;
    return x <= o.Right() && o.x <= Right() && y <= o.Bottom() && o.y <= Bottom();
  }
  /// Smallest rect holding both; an empty operand is ignored.
  Rect Union(const Rect& o) const
  {
    if (IsEmpty())
      return o;
    if (o.IsEmpty())
      return *this;
    const double l = std::min(x, o.x), t = std::min(y, o.y);
    return {l, t, std::max(Right(), o.Right()) - l, std::max(Bottom(), o.Bottom()) - t};
  }
};

/// Smallest rect holding all of `p`, which must not be empty.
inline Rect BoundsOf(std::span<const Point> p)
{
  double l = p[0].x, t = p[0].y, r = p[0].x, b = p[0].y;
  for (const Point& q : p) {
    l = std::min(l, q.x);
    t = std::min(t, q.y);
    r = std::max(r, q.x);
    b = std::max(b, q.y);
  }
  return {l, t, r - l, b - t};
}

/// 2D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty (a, b the image of the x axis,
/// c, d of the y axis).
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix Translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matrix Scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  /// Rotation by `degrees`, clockwise on screen (y down).
  static Matrix Rotate(double degrees)
  {
    const double r = DegToRad(degrees);
    const double cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }

  Point Apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// This transform applied after `inner`: (this * inner)(p) = this(inner(p)).
  Matrix operator*(const Matrix& m) const
  {
    return {a * m.a + c * m.b,  b * m.a + d * m.b,      a * m.c + c * m.d,
            b * m.c + d * m.d,  a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
  }
  Matrix Inverse() const
  {
    const double det = a * d - b * c;
    if (det == 0)
      return {0, 0, 0, 0, -tx, -ty};
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  /// Bounding box of `r` after this transform.
  Rect Apply(const Rect& r) const
  {
    if (r.IsEmpty())
      return {Apply(Point{r.x, r.y}).x, Apply(Point{r.x, r.y}).y, 0, 0};
    const Point p[4] = {Apply(Point{r.x, r.y}), Apply(Point{r.Right(), r.y}),
                        Apply(Point{r.x, r.Bottom()}), Apply(Point{r.Right(), r.Bottom()})};
    return BoundsOf(p);
  }
  /// The larger of the two axis scale factors (for choosing a raster resolution).
  double MaxScale() const { return std::max(std::hypot(a, b), std::hypot(c, d)); }
};

} // namespace display
