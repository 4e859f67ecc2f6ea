#pragma once
#include "display/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace display {

/// Colour as 0xRRGGBB plus a separate alpha 0..1, as the artwork writes it.
struct GradientStop {
  double offset = 0; ///< 0..1 along the gradient
  std::uint32_t color = 0;
  double alpha = 1;
};

/// How a path is filled: nothing, one colour, or a linear/radial gradient in the path's space.
struct Paint {
  enum class Kind { None, Solid, Linear, Radial };
  Kind kind = Kind::None;
  std::uint32_t color = 0;
  double alpha = 1;
  std::vector<GradientStop> stops;
  Point p0, p1;          ///< linear: from p0 to p1; radial: inner centre p0, outer centre p1
  double r0 = 0, r1 = 0; ///< radial radii

  static Paint Solid(std::uint32_t rgb, double a = 1) { Paint p; p.kind = Kind::Solid; p.color = rgb; p.alpha = a; return p; }
  static Paint Linear(Point from, Point to, std::vector<GradientStop> s)
  {
    Paint p; p.kind = Kind::Linear; p.p0 = from; p.p1 = to; p.stops = std::move(s); return p;
  }
  static Paint Radial(Point centre, double radius, std::vector<GradientStop> s, Point focus = {}, double innerRadius = 0)
  {
    Paint p; p.kind = Kind::Radial; p.p0 = focus; p.p1 = centre; p.r0 = innerRadius; p.r1 = radius; p.stops = std::move(s);
    if (focus.x == 0 && focus.y == 0) p.p0 = centre;
    return p;
  }
};

/// A line style. Width 0 draws a hairline-free stroke of nothing.
struct Stroke {
  double width = 1;
  std::uint32_t color = 0;
  double alpha = 1;
  enum class Cap { Round, Butt, Square } cap = Cap::Round;
  enum class Join { Round, Miter, Bevel } join = Join::Round;
};

/// One sub-path command; curves are cubic Béziers (quadratics are raised to cubics).
struct PathCommand {
  enum class Op { Move, Line, Cubic, Close };
  Op op = Op::Move;
  Point p1, p2, p3; ///< Move/Line use p1; Cubic: control p1, control p2, end p3
};

/// One filled and/or stroked path of a picture, in its owner's coordinates.
struct VectorPath {
  std::vector<PathCommand> commands;
  Paint fill;                  ///< Kind::None for a stroke-only path
  std::optional<Stroke> stroke;
  bool evenOdd = false;        ///< fill rule; nonzero otherwise
};

/// A vector drawing layer of fills and strokes: build paths with the pen calls
/// (LineStyle, BeginFill, MoveTo, LineTo, CurveTo, ...), or append finished VectorPaths.
/// Every change bumps Version(), which render caches key on. Coordinates are the owner's pixels.
class Graphics {
public:
  void Clear();
  /// Subsequent lines use this style; a width below 0 turns lines off.
  void LineStyle(double width, std::uint32_t color = 0, double alpha = 1);
  void LineStyle(const Stroke& stroke);
  void NoLine();
  void BeginFill(std::uint32_t color, double alpha = 1);
  void BeginFill(const Paint& paint);
  void EndFill();
  void MoveTo(double x, double y);
  void LineTo(double x, double y);
  /// Quadratic Bézier from the pen through control (cx, cy) to (x, y).
  void CurveTo(double cx, double cy, double x, double y);
  void CubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
  /// Arc about (cx, cy) from angle a0 to a1 in radians (clockwise on screen for a1 > a0).
  void ArcTo(double cx, double cy, double radius, double a0, double a1);
  void ClosePath();
  void DrawRect(double x, double y, double w, double h);
  void DrawRoundRect(double x, double y, double w, double h, double radius);
  void DrawCircle(double cx, double cy, double r);
  void DrawEllipse(double x, double y, double w, double h);
  void DrawPolygon(const std::vector<Point>& points);
  void AddPath(VectorPath path);

  /// Finished paths plus the one being drawn.
  const std::vector<VectorPath>& Paths() const;
  bool Empty() const;
  std::uint64_t Version() const { return version; }
  /// The same drawing under a new version: caches draw it afresh, as they would a new object's.
  void Renew() { Changed(); }
  /// Bounds in the owner's space, with or without stroke widths.
  Rect Bounds(bool withStrokes) const;
  /// Whether `p` lies inside a filled area (or within a stroke's half width). Curves are
  /// flattened; sub-paths of a fill are closed implicitly.
  bool Contains(Point p) const;

private:
  // The last path is the one the pen calls extend; BeginFill/LineStyle start a new one.
  VectorPath& Open();
  void Changed() { ++version; }
  std::vector<VectorPath> paths;
  Paint fill;
  std::optional<Stroke> line;
  bool penDown = false;
  Point pen;          // current drawing position
  Point subpathStart; // where ClosePath returns the pen to
  std::uint64_t version = 0;
  // Bounds are read every frame: cache them per version, [0] without strokes, [1] with.
  mutable std::uint64_t boundsVersion[2] = {~0ull, ~0ull};
  mutable Rect boundsCache[2];
};

} // namespace display
