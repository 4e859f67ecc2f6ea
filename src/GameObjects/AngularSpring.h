#pragma once
#include "engine/KindRegistry.h"
#include "engine/GamePhysicsObject.h"

#include <memory>

class SoundChannel;

/// A springboard hinged to the world at its origin, turning up to 30° (clockwise for `invert`
/// 1); the spring is a hinge motor at a torque limit set each frame from deflection and ball.
class AngularSpring final : public GamePhysicsObject {
public:
  /// Its map kind: properties, defaults and how the map builds it.
  static engine::KindDecl Kind();
  static constexpr double MAX_ANGLE_DEG = 30;
  static constexpr double MOTOR_SPEED = 800; ///< rad/s, never reached
  static constexpr double PRESS_K = 80;      ///< N·m per unit deflection while pressed deeper
  static constexpr double THROW_K = 160;     ///< N·m, ball on it, not pressed deeper
  static constexpr double THROW_BASE = 0.4;
  static constexpr double REST_K = 110;      ///< N·m, no ball on it
  static constexpr double REST_BASE = 0.1;

  AngularSpring(Level& level, display::ClipPtr clip, int invert = 1);
  void Update() override;

  /// Deflection as a fraction of the full 30°: 0 at the placed angle, 1 at the stop.
  double Deflection() const;
  /// The torque limit of this frame in the hinge's signed form (N·m): positive turns toward
  /// a growing joint angle.
  double SignedTorque() const { return signedTorque; }

  int invert;
  b2RevoluteJoint* joint = nullptr;
  std::shared_ptr<SoundChannel> soundChannel;

private:
  static b2Body* MakeBody(Level& level, const display::ClipPtr& clip);
  double signedTorque = 0;
};
