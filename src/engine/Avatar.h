#pragma once
#include "engine/GamePhysicsObject.h"

class Player;

/// Whatever the player steers (the ball, a helicopter): the part of it the level itself reads
/// and sets. The level makes its avatar by name (Level::playerObject) through the
/// engine::ObjectRegistry, first of all objects.
class Avatar : public GamePhysicsObject {
public:
  using GamePhysicsObject::GamePhysicsObject;

  /// The avatar as the ball class, for the level's `player` field; none for other kinds.
  virtual Player* AsPlayer() { return nullptr; }
  Avatar* AsAvatar() override { return this; }

  /// Keys steer it; the level turns this off once the outcome is being decided.
  bool control = false;
  bool live = true;
  /// It has left the level downwards.
  bool fall = false;
};
