#pragma once
#include "engine/Level.h"

/// Level 2 (artwork `aLevel_2`). First version: a short run over static ground
/// (`land1`, `land2`, ...) with stars, checkpoints and the exit; its set pieces come later.
class Level_2 final : public Level {
public:
  static constexpr int NUMBER = 2;
  Level_2();

protected:
  void init() override;
};
