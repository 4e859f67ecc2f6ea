#pragma once
#include <memory>

namespace display { class Clip; }
class GamePhysicsObject;

/// The record every body made by a level carries as its user data (see Level::DataOf).
/// Owned by the level and kept as long as the level, so it outlives its body.
struct BodyData {
  /// The artwork piece the body belongs to; none for bodies without artwork (the side walls).
  std::shared_ptr<display::Clip> clip;
  /// A breakable platform: contacts with it never hold, a body falling onto it breaks it.
  /// Has an effect only together with `oneSide`.
  bool destroy = false;
  /// A one-sided platform: bodies whose origin lies below its origin pass through it.
  bool oneSide = false;
  /// The game object bound to the body, set by that object; not owned.
  GamePhysicsObject* object = nullptr;
};
