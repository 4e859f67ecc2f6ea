#pragma once

/// Kind of a geometry description given to the body and fixture construction calls.
class GeomType {
public:
  static constexpr int POLYGON = 0; ///< convex polygons, vertices in artwork pixels
  static constexpr int CIRCLE = 1;  ///< a circle: diameter and centre in artwork pixels
};
