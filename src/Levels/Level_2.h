#pragma once
#include "engine/Level.h"

/// Level 2 (artwork `aLevel_2`): the hills with the first killer and the first tunnel.
/// The spikes (`killer1`) wait in a trough just after the start; the hill over the tunnel
/// (`land2`) hides a passage whose cover (`tunel1`) fades while the ball is inside; a wooden
/// shuttle (`plat1`) carries the ball over the gap; the balk (`balk1`) is pushed against the
/// high step to climb it. Its map is the whole level.
class Level_2 final : public Level {
public:
  static constexpr int NUMBER = 2;

  Level_2();
};
