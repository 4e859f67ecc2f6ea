#pragma once
#include "engine/Level.h"

/// Level 17 (artwork `aLevel_17`): the forest. Two heavy log swings on pivots (`swing1` a
/// step up to a ledge, `swing2` the only way over the spike gully), a springboard at a cliff's
/// foot (`jumper1`, let through `land2` so that it can dip into the floor), a cart (`truck1`
/// on `wheel1`, `wheel2`) to push to the stopper (`stoper1`) under a palisade (`wall1`) too
/// high to jump, and a spring plate (`jumper2`) up to a stand in a tree (`stand1`). Its map
/// is the whole level.
class Level_17 final : public Level {
public:
  static constexpr int NUMBER = 17;

  Level_17();
};
