#pragma once
// Helpers of the level tests: a level's bodies by the name of their artwork, and a body set
// down somewhere at rest.
#include "engine/Level.h"

#include <box2d/box2d.h>

#include <map>
#include <string>

namespace testsupport {

/// Every body that carries an artwork clip, by the clip's name.
inline std::map<std::string, b2Body*> Bodies(const Level& level)
{
  std::map<std::string, b2Body*> bodies;
  for (b2Body* b = level.world->GetBodyList(); b; b = b->GetNext())
    if (const BodyData* data = Level::DataOf(b); data && data->clip)
      bodies[data->clip->name] = b;
  return bodies;
}

/// Puts `body` at (x, y) level pixels, unturned and still, and wakes it.
inline void Put(b2Body* body, double x, double y)
{
  body->SetTransform(b2Vec2(static_cast<float>(x / 30), static_cast<float>(y / 30)), 0);
  body->SetLinearVelocity(b2Vec2(0, 0));
  body->SetAngularVelocity(0);
  body->SetAwake(true);
}

} // namespace testsupport
