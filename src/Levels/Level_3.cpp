/*
 * Restores the axe's lost energy: the first pass through the bottom records its speed, and later,
 * slower passes are set back to it.
 */
#include "Levels/Level_3.h"

#include "Levels/LevelArt.h"

#include <cmath>

Level_3::Level_3() : Level(NUMBER, LevelArt::Create(NUMBER)) {}

void Level_3::init()
{
  Level::init();
  axe1Body = BodyNamed("axe1");
  blade1Body = BodyNamed("blade1");
  axeJoint = JointNamed("axeJoint");
}

void Level_3::Update()
{
  Level::Update();
  if (!axe1Body || !blade1Body || !axeJoint)
    return;
  // At the bottom of each swing, give back what the last one lost: the speed of the first.
  const double angle = std::remainder(axe1Body->GetAngle(), 2 * 3.141592653589793);
  if (std::abs(angle) > BOTTOM_ANGLE)
    return;
  const double w = axe1Body->GetAngularVelocity();
  if (axeSpeed == 0) {
    axeSpeed = std::abs(w);
    return;
  }
  // Near zero speed there is no direction to keep, and a pass at full speed needs nothing.
  if (std::abs(w) < 1e-3 || std::abs(w) >= axeSpeed)
    return;
  const float keep = static_cast<float>(w > 0 ? axeSpeed : -axeSpeed);
  const b2Vec2 pivot = axeJoint->GetAnchorA();
  for (b2Body* b : {axe1Body, blade1Body}) {
    // Each body gets the velocity of a point turning about the pivot, so the two move as one
    // piece: r (0, 2) at 3 rad/s gives (-6, 0).
    const b2Vec2 r = b->GetWorldCenter() - pivot;
    b->SetAngularVelocity(keep);
    b->SetLinearVelocity(b2Vec2(-keep * r.y, keep * r.x));
  }
}
