#pragma once
#include "engine/Level.h"

/// Level 10 (artwork `aLevel_10`). First version: a short run over static ground
/// (`land1`, `land2`, ...) with stars, checkpoints and the exit; its set pieces come later.
class Level_10 final : public Level {
public:
  static constexpr int NUMBER = 10;
  Level_10();

protected:
  void init() override;
};
