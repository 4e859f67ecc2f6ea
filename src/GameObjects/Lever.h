#pragma once
#include "engine/KindRegistry.h"
#include "GameObjects/Button.h"

/// A toppling lever hinged at its origin on the body below it, within ±30°: false leans
/// right, true left; it switches as the joint angle passes ±25°. Angles in degrees here.
class Lever final : public Button {
public:
  /// Its map kind: properties, defaults and how the map builds it.
  static engine::KindDecl Kind();
  static constexpr double LIMIT_DEG = 30;
  static constexpr double SWITCH_DEG = 25;
  static constexpr double PROBE_DEPTH = 10; ///< pixels below the origin where the base is looked for

  Lever(Level& level, display::ClipPtr clip, bool state);
  void Update() override;

  b2RevoluteJoint* joint = nullptr;

private:
  static b2Body* MakeBody(Level& level, const display::ClipPtr& clip);
};
