#pragma once
#include "engine/Level.h"

/// Level 9 (artwork `aLevel_9`), sky jumps over the valley and the mine cart. Two wooden
/// jumps throw the ball over a dip and over the valley; the mine cart (a truck on two free
/// wheels) carries it through the tunnel over the spike bed to the buffer; the plate calls the
/// lift down, and the lift takes the ball up to the tower of the third jump. Its map is the
/// whole level.
class Level_9 final : public Level {
public:
  static constexpr int NUMBER = 9;

  Level_9();
};
