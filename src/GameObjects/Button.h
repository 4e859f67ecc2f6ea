#pragma once
#include "engine/GamePhysicsObject.h"

/// A switch with a boolean `state` that follows its position (a lever, a pressure plate);
/// platforms and level scripts read it. No update of its own.
class Button : public GamePhysicsObject {
public:
  Button(Level& level, display::ClipPtr clip, b2Body* body, bool state);

  bool state;
};
