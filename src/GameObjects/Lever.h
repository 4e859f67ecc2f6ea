#pragma once
#include "GameObjects/Button.h"

/// A toppling lever hinged at its artwork's origin on the body below it, within ±30°.
/// `state` false: leaning right (placed at 30° clockwise); true: leaning left (placed at −1°,
/// from where it topples left). It switches when the joint angle passes ±25°, with "FxLever".
class Lever final : public Button {
public:
  static constexpr double LIMIT_DEG = 30;
  static constexpr double SWITCH_DEG = 25;
  static constexpr double PROBE_DEPTH = 10; ///< pixels below the origin where the base is looked for

  Lever(Level& level, display::ClipPtr clip, bool state);
  void Update() override;

  b2RevoluteJoint* joint = nullptr;

private:
  static b2Body* MakeBody(Level& level, const display::ClipPtr& clip);
};
