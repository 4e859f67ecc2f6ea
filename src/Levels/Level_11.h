#pragma once
#include "engine/Level.h"

/// Level 11 (artwork `aLevel_11`): the spring garden on the edge of the oasis. Four plate
/// springs (`lJumper1`..`lJumper4`) and three springboards (`aJumper1`..`aJumper3`, the second
/// mirrored) lift the ball over terraces and a ditch; two wooden balls (`ball1`, `ball2`) swing
/// on springy ropes (`ball1Rope`, `ball2Rope`) from the pergola over the cactus bed (`killer1`),
/// with the stand (`stand1`) between them. The first two springboards' boards may sink into the
/// land they hinge on: they share a collision group with it. Its map is the whole level.
class Level_11 final : public Level {
public:
  static constexpr int NUMBER = 11;

  Level_11();
};
