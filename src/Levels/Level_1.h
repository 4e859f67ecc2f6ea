#pragma once
#include "engine/Level.h"

/// Level 1 (artwork `aLevel_1`): the first outing, two grass-topped hills (`land1`, `land2`)
/// and a light box (`box1`) to push and climb on. Its map is the whole level.
class Level_1 final : public Level {
public:
  static constexpr int NUMBER = 1;

  Level_1();
};
