#pragma once
#include "display/Clip.h"

class Avatar;
class GamePhysicsObject;
class Level;

/// Base of everything in a level that acts by itself each frame, tied to one artwork clip.
/// The clip belongs to the level's artwork (the object shares it); the level owns the object
/// and calls Update() once per frame, in creation order.
class GameObject {
public:
  GameObject(Level& level, display::ClipPtr clip);
  virtual ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  /// The per-frame hook; overrides call their base first. Does nothing here.
  virtual void Update() {}

  /// Cheap down-casts for code that walks the object list.
  virtual GamePhysicsObject* AsPhysicsObject() { return nullptr; }
  virtual Avatar* AsAvatar() { return nullptr; }

  /// True once Level::DestroyObject has taken the object out of its level.
  bool Removed() const { return removed; }

  display::ClipPtr clip;
  /// The level the object lives in.
  Level* levelIn;

private:
  friend class Level;
  bool removed = false;
};
