#pragma once
#include "engine/GameObject.h"

#include <box2d/box2d.h>

/// A game object tied to one physics body, whose clip follows the body every frame:
/// clip position = body position × 30 (level pixels), clip rotation = body angle in degrees.
/// The world owns the body; Level::DestroyObject removes it. The body's record points back here.
class GamePhysicsObject : public GameObject {
public:
  /// `body` may be none.
  GamePhysicsObject(Level& level, display::ClipPtr clip, b2Body* body);

  void Update() override;
  GamePhysicsObject* AsPhysicsObject() override { return this; }

  /// None once the body has been removed from the world.
  b2Body* body;
};
