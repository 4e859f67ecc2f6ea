#pragma once
#include "engine/KindRegistry.h"
#include "engine/GamePhysicsObject.h"

/// A deadly body (a swinging blade): the ball dies when its body touches this body.
/// The artwork follows the body.
class KillerBody final : public GamePhysicsObject {
public:
  /// Its map kind: properties, defaults and how the map builds it.
  static engine::KindDecl Kind();
  KillerBody(Level& level, display::ClipPtr clip, b2Body* body);
  void Update() override;
};
