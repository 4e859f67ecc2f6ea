// Level's helpers for what the levels build again and again (chains, carts, hung bodies) and
// for changing ropes while a level runs. They use only Level's own construction calls.
#include "engine/Level.h"

#include <cmath>
#include <unordered_set>

namespace {

// CreateJoint kinds.
constexpr int REVOLUTE = 1;
constexpr int DISTANCE = 3;

// Null and joints of another kind both give null, so callers need a single test. The type check is
// what makes the cast valid.
b2DistanceJoint* AsDistance(b2Joint* joint)
{
  return joint && joint->GetType() == e_distanceJoint ? static_cast<b2DistanceJoint*>(joint) : nullptr;
}

// A body's origin as a joint anchor; for a missing body any point does, as CreateJoint refuses it.
b2Vec2 OriginOf(const b2Body* body) { return body ? body->GetPosition() : b2Vec2(0.0f, 0.0f); }

// Box2D does not solve joints between sleeping bodies, so a changed rope would do nothing until
// something else woke them.
void WakeBoth(b2Joint* joint)
{
  joint->GetBodyA()->SetAwake(true);
  joint->GetBodyB()->SetAwake(true);
}

} // namespace

// One outline may become several fixtures, so the new ones are found by comparing the body's
// fixture list before and after. Box2D puts new fixtures at the head, so the newest comes first.
// No body, or a refused fixture, gives an empty list.
std::vector<b2Fixture*> Level::CreateFixtures(b2Body* body, const Material& material, int geomKind,
                                              const engine::Geometry& geometry)
{
  if (!body)
    return {};
  std::unordered_set<const b2Fixture*> before;
  for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
    before.insert(f);
  if (!CreateFixture(body, material, geomKind, geometry))
    return {};
  std::vector<b2Fixture*> made;
  for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
    if (!before.count(f))
      made.push_back(f);
  return made;
}

void Level::SetSensor(const std::vector<b2Fixture*>& fixtures, bool isSensor)
{
  for (b2Fixture* f : fixtures)
    if (f)
      f->SetSensor(isSensor);
}

bool Level::SetRopeLength(b2Joint* joint, double px)
{
  b2DistanceJoint* rope = AsDistance(joint);
  // The negated comparison also refuses a NaN.
  if (!rope || !(px > 0) || !std::isfinite(px))
    return false;
  // Equal limits mean a rigid rope, whose limits must move with its length. A springy one keeps
  // its limits and only changes its rest length.
  const bool rigid = rope->GetMinLength() >= rope->GetMaxLength();
  const float length = rope->SetLength(static_cast<float>(px / PHYS_SCALE));
  if (rigid) {
    // Box2D holds the minimum at or below the maximum, so the limit that makes room moves first.
    // Going from 2 m to 3 m, setting the minimum first would leave it at 2.
    if (length > rope->GetMaxLength()) {
      rope->SetMaxLength(length);
      rope->SetMinLength(length);
    } else {
      rope->SetMinLength(length);
      rope->SetMaxLength(length);
    }
  }
  WakeBoth(rope);
  return true;
}

bool Level::SetRopeSpring(b2Joint* joint, double frequencyHz, double dampingRatio)
{
  b2DistanceJoint* rope = AsDistance(joint);
  if (!rope)
    return false;
  float stiffness = 0, damping = 0;
  // The stiffness depends on the masses of the two bodies. With no mass on either side it comes
  // out as 0, and the call returns false below before the rope is touched. A frequency of 0 or
  // less asks for a rigid rope.
  if (frequencyHz > 0)
    b2LinearStiffness(stiffness, damping, static_cast<float>(frequencyHz), static_cast<float>(dampingRatio),
                      rope->GetBodyA(), rope->GetBodyB());
  const bool springy = stiffness > 0 && std::isfinite(stiffness);
  if (frequencyHz > 0 && !springy)
    return false;
  rope->SetStiffness(springy ? stiffness : 0);
  rope->SetDamping(springy ? damping : 0);
  if (springy) {
    // The spring acts only while the limits differ, so they are opened wide here and closed on the
    // rest length in the other case.
    rope->SetMaxLength(b2_maxFloat);
    rope->SetMinLength(0);
  } else {
    rope->SetMinLength(rope->GetLength());
    rope->SetMaxLength(rope->GetLength());
  }
  WakeBoth(rope);
  return true;
}

// Each joint sits at the origin of the upper of its two bodies: links a and b give nail–a at the
// nail, a–b at a, and b–end at b. Results are stored unchecked, so entry i belongs to link i, and
// the end's joint comes last.
std::vector<b2Joint*> Level::CreateChain(b2Body* nail, const std::vector<b2Body*>& links, b2Body* end)
{
  std::vector<b2Joint*> joints;
  b2Body* previous = nail;
  for (b2Body* link : links) {
    joints.push_back(CreateJoint(REVOLUTE, previous, link, false, {OriginOf(previous)}));
    previous = link;
  }
  if (end)
    joints.push_back(CreateJoint(REVOLUTE, previous, end, false, {OriginOf(previous)}));
  return joints;
}

std::pair<b2Joint*, b2Joint*> Level::CreateCart(b2Body* truck, b2Body* wheel1, b2Body* wheel2)
{
  return {CreateJoint(REVOLUTE, truck, wheel1, false, {OriginOf(wheel1)}),
          CreateJoint(REVOLUTE, truck, wheel2, false, {OriginOf(wheel2)})};
}

b2DistanceJoint* Level::HangFromWorld(b2Body* body, display::Point worldAnchor, display::Point bodyAnchor,
                                      double frequencyHz, double dampingRatio)
{
  const auto metres = [](display::Point p) {
    return b2Vec2(static_cast<float>(p.x / PHYS_SCALE), static_cast<float>(p.y / PHYS_SCALE));
  };
  b2DistanceJoint* rope = AsDistance(CreateJoint(DISTANCE, ground, body, false, {metres(worldAnchor), metres(bodyAnchor)}));
  // The result of SetRopeSpring is not passed on: if it refuses, the rope is returned as it was
  // created.
  if (rope && frequencyHz > 0)
    SetRopeSpring(rope, frequencyHz, dampingRatio);
  return rope;
}
