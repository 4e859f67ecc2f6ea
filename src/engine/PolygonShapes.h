#pragma once
#include "engine/Geometry.h"

#include <box2d/box2d.h>

#include <vector>

namespace engine {

/// Whether b2PolygonShape::Set accepts these vertices without asserting: 3 to 8 points, at
/// least 3 left after its welding (points closer than half the linear slop merge), a hull of
/// at least 3 points with edges of non-zero length and a real area. Replays Set's own steps.
bool IsValidBox2DPolygon(const b2Vec2* vertices, int count);

/// A polygon in pixels as convex pieces in metres (divided by `scale`) that Set accepts;
/// large polygons are split, concave ones decomposed, zero-area ones give nothing.
std::vector<std::vector<b2Vec2>> PhysicsPieces(const Polygon& pixels, double scale, int* dropped = nullptr);

} // namespace engine
