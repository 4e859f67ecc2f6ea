#pragma once
#include "engine/KindRegistry.h"
#include "engine/GameObject.h"

namespace engine { class BuoyancyController; }

/// A pool (artwork origin on the surface, its box the pool): dynamic bodies whose artwork
/// overlaps it float in its buoyancy controller and splash coming in; the ball swims in it.
class Water final : public GameObject {
public:
  /// Its map kind: properties, defaults and how the map builds it.
  static engine::KindDecl Kind();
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
