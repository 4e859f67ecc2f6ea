#pragma once
#include "engine/KindRegistry.h"
#include "GameObjects/Button.h"

/// A pressure plate (36 × 12 px, centred) on a 10 px slider whose motor holds its own weight
/// but not the ball's: down past 5.7 px it is true, back within 0.3 px of the top false.
class Presser final : public Button {
public:
  /// Its map kind: properties, defaults and how the map builds it.
  static engine::KindDecl Kind();
  static constexpr double TRAVEL = 10;          ///< pixels
  static constexpr double MOTOR_SPEED = 7.5;    ///< m/s upward
  static constexpr double MOTOR_FORCE = 7.5;    ///< N
  static constexpr double UP_TRANSLATION = -0.01;   ///< m: above this the plate is up
  static constexpr double DOWN_TRANSLATION = -0.19; ///< m: below this the plate is down
  static constexpr double PRESSED_START = 0.2;      ///< m down when created pressed
  static constexpr double SPIN_BRAKE = 0.8;

  Presser(Level& level, display::ClipPtr clip, bool state);
  void Update() override;

  b2PrismaticJoint* joint = nullptr;

private:
  static b2Body* MakeBody(Level& level, const display::ClipPtr& clip);
};
