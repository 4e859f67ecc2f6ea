/*
 * Applies buoyancy, linear drag and angular drag to the registered bodies for the part of them
 * below a flat surface. The surface is the line where dot(normal, p) equals offset, with the fluid
 * on the side the normal points away from. Step sums the submerged area and centroid over a body's
 * fixtures, then applies forces, which Box2D gathers until the world's next step.
 */
#include "engine/BuoyancyController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Area and centroid of a polygon given in world coordinates; area 0 when degenerate.
float AreaAndCentroid(const std::vector<b2Vec2>& v, b2Vec2* centroid)
{
  // Splits the polygon into a fan of triangles around its first vertex, which keeps the arithmetic
  // near the origin. The signed areas cancel out in the centroid, so either winding works.
  if (v.size() < 3)
    return 0;
  const b2Vec2 s = v[0];
  float area = 0;
  b2Vec2 c(0.0f, 0.0f);
  for (std::size_t i = 1; i + 1 < v.size(); ++i) {
    const b2Vec2 e1 = v[i] - s, e2 = v[i + 1] - s;
    const float a = 0.5f * b2Cross(e1, e2);
    area += a;
    c += (a / 3.0f) * (e1 + e2);
  }
  if (std::abs(area) <= 0)
    return 0;
  *centroid = s + (1.0f / area) * c;
  return std::abs(area);
}

} // namespace

BuoyancyController::BuoyancyController(const b2World& world) : world(&world) {}

// A duplicate would receive its forces twice. Bodies are kept as plain pointers, so one must be
// removed before the world destroys it.
void BuoyancyController::AddBody(b2Body* body)
{
  if (body && !HasBody(body))
    bodies.push_back(body);
}

void BuoyancyController::RemoveBody(const b2Body* body)
{
  bodies.erase(std::remove(bodies.begin(), bodies.end(), body), bodies.end());
}

bool BuoyancyController::HasBody(const b2Body* body) const
{
  return std::find(bodies.begin(), bodies.end(), body) != bodies.end();
}

float BuoyancyController::SubmergedArea(const b2Fixture& fixture, b2Vec2 normal, float offset, b2Vec2* centroid)
{
  const b2Transform& xf = fixture.GetBody()->GetTransform();
  const b2Shape* shape = fixture.GetShape();
  if (shape->GetType() == b2Shape::e_circle) {
    const auto* circle = static_cast<const b2CircleShape*>(shape);
    const b2Vec2 p = b2Mul(xf, circle->m_p);
    const float r = circle->m_radius;
    const float l = -(b2Dot(normal, p) - offset); // depth of the centre below the surface
    if (l <= -r)
      return 0;
    if (l >= r) {
      *centroid = p;
      return std::numbers::pi_v<float> * r * r;
    }
    // Here l lies strictly between -r and r, which keeps asin and the root in range and the area
    // above zero. For r = 1 and l = 0 the area is about 1.571 and com about -0.424, so the
    // centroid lies that far below the centre.
    const float r2 = r * r, l2 = l * l;
    const float area = r2 * (std::asin(l / r) + std::numbers::pi_v<float> / 2) + l * std::sqrt(r2 - l2);
    const float com = -2.0f / 3.0f * std::pow(r2 - l2, 1.5f) / area;
    *centroid = p + com * normal;
    return area;
  }
  if (shape->GetType() == b2Shape::e_polygon) {
    const auto* polygon = static_cast<const b2PolygonShape*>(shape);
    const int n = polygon->m_count;
    // Clip the outline against the surface: keep the part where dot(normal, p) < offset.
    std::vector<b2Vec2> wet;
    wet.reserve(static_cast<std::size_t>(n) + 2);
    for (int i = 0; i < n; ++i) {
      const b2Vec2 a = b2Mul(xf, polygon->m_vertices[i]);
      const b2Vec2 b = b2Mul(xf, polygon->m_vertices[(i + 1) % n]);
      const float da = b2Dot(normal, a) - offset, db = b2Dot(normal, b) - offset;
      if (da < 0)
        wet.push_back(a);
      if ((da < 0) != (db < 0)) {
        // The signs differ, so the divisor is never zero. With da = -1 and db = 3, t is 0.25, a
        // quarter of the way from a to b.
        const float t = da / (da - db);
        wet.push_back(a + t * (b - a));
      }
    }
    return AreaAndCentroid(wet, centroid);
  }
  return 0;
}

void BuoyancyController::Step()
{
  if (useWorldGravity && world)
    gravity = world->GetGravity();
  for (b2Body* body : bodies) {
    // Buoyancy depends on position only: a sleeping body stays where it floats.
    if (!body->IsAwake() || body->GetType() != b2_dynamicBody)
      continue;
    // Drag acts at the centre of the wet area, buoyancy at the centre weighted by fixture density.
    // Without useDensity the two coincide.
    b2Vec2 areaCentre(0.0f, 0.0f), massCentre(0.0f, 0.0f);
    float area = 0, mass = 0;
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      b2Vec2 c(0.0f, 0.0f);
      const float a = SubmergedArea(*f, normal, offset, &c);
      if (!(a > 0))
        continue;
      const float d = useDensity ? f->GetDensity() : 1.0f;
      area += a;
      areaCentre += a * c;
      mass += a * d;
      massCentre += (a * d) * c;
    }
    // A dry body is skipped here, before the division by area.
    if (area < b2_epsilon)
      continue;
    areaCentre *= 1.0f / area;
    if (mass > 0)
      massCentre *= 1.0f / mass;
    else
      massCentre = areaCentre;

    // Gravity (0, 10), density 2 and area 0.5 give a force of (0, -10), opposing gravity.
    const b2Vec2 buoyancy = (-density * area) * gravity;
    body->ApplyForce(buoyancy, massCentre, true);
    const b2Vec2 drag = (-linearDrag * area) * (body->GetLinearVelocityFromWorldPoint(areaCentre) - velocity);
    body->ApplyForce(drag, areaCentre, true);
    if (body->GetMass() > 0) {
      // Rotational inertia about the centre of mass (Box2D reports it about the origin).
      const b2Vec2 lc = body->GetLocalCenter();
      const float inertia = body->GetInertia() - body->GetMass() * b2Dot(lc, lc);
      body->ApplyTorque(-inertia / body->GetMass() * area * body->GetAngularVelocity() * angularDrag, true);
    }
  }
}

} // namespace engine
