#pragma once
#include "engine/Level.h"

/// Level 5 (artwork `aLevel_5`). First version: a short run over static ground
/// (`land1`, `land2`, ...) with stars, checkpoints and the exit; its set pieces come later.
class Level_5 final : public Level {
public:
  static constexpr int NUMBER = 5;
  Level_5();

protected:
  void init() override;
};
