#pragma once
#include "engine/KindRegistry.h"
#include "engine/GamePhysicsObject.h"

#include <memory>

class SoundChannel;

/// A sprung plate (60 × 12 px, centred) on a slider on the body 55 px below it, its coil
/// beneath; the spring is a motor at a force limit set each frame from the depth (of 45 px).
class LinearSpring final : public GamePhysicsObject {
public:
  /// Its map kind: properties, defaults and how the map builds it.
  static engine::KindDecl Kind();
  static constexpr double TRAVEL = 45;       ///< pixels of full compression
  static constexpr double PROBE_DEPTH = 55;  ///< pixels below the origin where the base is looked for
  static constexpr double COIL_DEPTH = 50;   ///< pixels below the origin where the coil stands
  static constexpr double MOTOR_SPEED = 150; ///< m/s upward, never reached
  static constexpr double PRESS_K = 65, PRESS_BASE = -0.2;
  static constexpr double THROW_K = 160, THROW_BASE = 0.1;
  static constexpr double REST_K = 75;

  explicit LinearSpring(Level& level, display::ClipPtr clip);
  void Update() override;

  /// Compression: depth below the rest position / 45 px (negative above it).
  double Compression() const;
  /// The force limit of this frame, signed (N): positive pushes the plate up.
  double SignedForce() const { return signedForce; }

  b2PrismaticJoint* joint = nullptr;
  b2Body* bodyB = nullptr;
  display::ClipPtr clipB;
  display::ClipPtr spring;
  std::shared_ptr<SoundChannel> soundChannel;

private:
  static b2Body* MakeBody(Level& level, const display::ClipPtr& clip);
  double signedForce = 0;
};
