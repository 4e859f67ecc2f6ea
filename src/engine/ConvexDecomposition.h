#pragma once
#include "engine/Geometry.h"

namespace engine {

/// Splitting outlines into convex pieces (pixels, y down). Pieces run clockwise on screen
/// (positive shoelace sum), have 3 to `maxVertices` vertices and together cover the outline.

/// Twice the signed area: the shoelace sum of x(i)·y(i+1) − x(i+1)·y(i).
double ShoelaceSum(const Polygon& polygon);
/// Absolute area.
double PolygonArea(const Polygon& polygon);
/// Convex with no reflex corner (collinear corners allowed), either orientation.
bool IsConvex(const Polygon& polygon);

/// Drops repeated and collinear vertices (points closer than `weld` count as one) and turns
/// the polygon clockwise on screen. Fewer than 3 vertices come back for a degenerate one.
Polygon CleanPolygon(const Polygon& polygon, double weld);

/// A convex polygon as a fan of convex pieces of at most `maxVertices` vertices.
PolygonList SplitConvex(const Polygon& convex, int maxVertices);

/// Any simple outline, concave or not, as convex pieces: ear clipping, then Hertel–Mehlhorn
/// merging under the vertex limit. Degenerate or self-crossing input never fails; it yields
/// what can be clipped, possibly nothing.
PolygonList ConvexDecompose(const Polygon& outline, int maxVertices = 8, double weld = 0.075);

} // namespace engine
