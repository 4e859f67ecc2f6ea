#pragma once
#include "GameObjects/GamePhysicsObject.h"

/// A cover over a tunnel: fades out (0.05 of opacity a frame) while the ball is in the
/// passage, and back in when it leaves. With a body (made a sensor here) the ball's contact
/// decides `visible`, with "FxHideLand" on each entry; without one, a level script sets it.
/// The artwork is flattened into one bitmap; its opacity is the fade.
class HideLand final : public GamePhysicsObject {
public:
  static constexpr double FADE_STEP = 0.05;

  /// `body` may be none.
  HideLand(Level& level, display::ClipPtr clip, b2Body* body = nullptr);
  void Update() override;

  /// Whether the cover is meant to show.
  bool visible = true;
};
