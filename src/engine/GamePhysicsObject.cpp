/*
 * Links an object and its body in both directions, then copies the body's position and angle onto
 * the clip at each update.
 */
#include "engine/GamePhysicsObject.h"

#include "Types/Angle.h"
#include "engine/Level.h"

#include <cmath>

GamePhysicsObject::GamePhysicsObject(Level& level, display::ClipPtr clip, b2Body* body)
  : GameObject(level, std::move(clip)), body(body)
{
  if (body)
    if (BodyData* data = Level::DataOf(body))
      data->object = this;
}

void GamePhysicsObject::Update()
{
  if (!body || !clip)
    return;
  const b2Vec2 p = body->GetPosition();
  clip->x = p.x * Level::PHYS_SCALE;
  clip->y = p.y * Level::PHYS_SCALE;
  // Artwork rotation is kept within one turn, as the display tree reports it.
  double degrees = std::remainder(RadToDeg(static_cast<double>(body->GetAngle())), 360.0);
  // For 540 degrees remainder gives -180; adding a turn makes it 180, so half a turn has one
  // value.
  if (degrees <= -180.0)
    degrees += 360.0;
  clip->rotation = degrees;
}
