#pragma once
#include "display/Geometry.h"

#include <vector>

namespace engine {

/// A polygon's vertices in artwork pixels, in the piece's own frame (origin at the piece's
/// origin, before its rotation); clockwise on screen (y down: positive shoelace sum).
using Polygon = std::vector<display::Point>;
using PolygonList = std::vector<Polygon>;

/// A circle in artwork pixels: its diameter and its centre in the piece's own frame.
struct Circle {
  double diameter = 0;
  display::Point centre;
};

/// The last argument of the body and fixture construction calls. Which member counts is
/// decided by the geometry kind passed beside it (GeomType::POLYGON or GeomType::CIRCLE).
struct Geometry {
  PolygonList polygons;
  Circle circle;

  Geometry() = default;
  Geometry(PolygonList list) : polygons(std::move(list)) {}
  /// A single polygon (the form CreateFixture takes).
  Geometry(Polygon polygon) : polygons{std::move(polygon)} {}
  Geometry(Circle c) : circle(c) {}
};

} // namespace engine
