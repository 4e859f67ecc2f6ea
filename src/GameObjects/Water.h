#pragma once
#include "GameObjects/GameObject.h"

namespace engine { class BuoyancyController; }

/// A pool: the artwork's origin lies on the surface, its bounding box is the pool. Dynamic
/// bodies whose artwork box overlaps it are in its buoyancy controller (they float and are
/// slowed), with a splash and "FxWaterIn" when they come in after the first frame; the ball
/// in it swims. Kinematic and static bodies are left alone.
class Water final : public GameObject {
public:
  static constexpr double FLUID_DENSITY = 2.5;
  static constexpr double LINEAR_DRAG = 5;
  static constexpr double ANGULAR_DRAG = 2;

  Water(Level& level, display::ClipPtr clip);
  void Update() override;
  /// Puts the controller's surface at the artwork's current height (after moving the artwork).
  void SetSurfaceFromClip();

  /// The water's buoyancy controller; the level owns it.
  engine::BuoyancyController* bc;
};
