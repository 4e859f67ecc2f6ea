#pragma once
#include "engine/Level.h"

#include <array>

class AngularSpring;
class KillerBody;
class LinearSpring;

/// Level 11 (artwork `aLevel_11`): the spring garden on the edge of the oasis. Four plate
/// springs (`lJumper1`..`lJumper4`) and three springboards (`aJumper1`..`aJumper3`, the second
/// mirrored) lift the ball over terraces and a ditch; two wooden balls (`ball1`, `ball2`) swing
/// on springy ropes from the pergola over the cactus bed (`killer1`), with the stand (`stand1`)
/// between them. The first two springboards' boards may sink into the land they hinge on:
/// they share a collision group with it.
class Level_11 final : public Level {
public:
  static constexpr int NUMBER = 11;
  /// The ropes' stiffness: a ball bobs on its rope as it swings.
  static constexpr double ROPE_HZ = 50;
  static constexpr double ROPE_DAMPING = 0;

  Level_11();

  std::array<LinearSpring*, 4> linearSprings{};
  std::array<AngularSpring*, 3> angularSprings{};
  KillerBody* killer1 = nullptr;
  b2Body* ball1Body = nullptr;
  b2Body* ball2Body = nullptr;
  b2DistanceJoint* ball1Rope = nullptr;
  b2DistanceJoint* ball2Rope = nullptr;

protected:
  void init() override;
};
