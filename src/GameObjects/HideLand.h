#pragma once
#include "engine/KindRegistry.h"
#include "engine/GamePhysicsObject.h"

/// A tunnel cover that fades out (0.05 opacity a frame) while `visible` is false: with a body
/// (a sensor) while the ball is in the passage, without one when a script says so.
class HideLand final : public GamePhysicsObject {
public:
  /// Its map kind: properties, defaults and how the map builds it.
  static engine::KindDecl Kind();
  static constexpr double FADE_STEP = 0.05;

  /// `body` may be none.
  HideLand(Level& level, display::ClipPtr clip, b2Body* body = nullptr);
  void Update() override;

  /// Whether the cover is meant to show.
  bool visible = true;
};
