#pragma once
#include <box2d/box2d.h>

#include <vector>

namespace engine {

/// Buoyancy and drag of a fluid below a plane, for the bodies added to it (Box2D 2.4 has no
/// controllers). The plane is {p : dot(normal, p) = offset}, metres; the fluid lies on the
/// side opposite to `normal`. Each step it pushes every awake body against `gravity` in
/// proportion to `density` and to the submerged area, at the submerged centroid, and drags
/// the submerged part. Step() applies forces for the coming world step: the level calls it
/// just before b2World::Step, as the old engine's controllers ran inside the step.
class BuoyancyController {
public:
  explicit BuoyancyController(const b2World& world);

  b2Vec2 normal{0.0f, -1.0f};
  float offset = 0;
  float density = 2.5f;
  float linearDrag = 5;
  float angularDrag = 2;
  /// Velocity of the fluid itself.
  b2Vec2 velocity{0.0f, 0.0f};
  /// Weigh the buoyancy by each fixture's density (off: by area only).
  bool useDensity = false;
  /// Read the world's gravity at each step instead of `gravity`.
  bool useWorldGravity = true;
  b2Vec2 gravity{0.0f, 0.0f};

  /// Adds `body` once; a body already in the controller is not added again.
  void AddBody(b2Body* body);
  void RemoveBody(const b2Body* body);
  bool HasBody(const b2Body* body) const;
  const std::vector<b2Body*>& Bodies() const { return bodies; }

  void Step();

  /// Area of `fixture` below the plane at its body's current transform, and its centroid
  /// (world metres). Polygons are clipped against the plane, circles cut as a segment.
  static float SubmergedArea(const b2Fixture& fixture, b2Vec2 normal, float offset, b2Vec2* centroid);

private:
  const b2World* world;
  std::vector<b2Body*> bodies;
};

} // namespace engine
