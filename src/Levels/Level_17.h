#pragma once
#include "engine/Level.h"

/// Level 17 (artwork `aLevel_17`). First version: a short run over static ground
/// (`land1`, `land2`, ...) with stars, checkpoints and the exit; its set pieces come later.
class Level_17 final : public Level {
public:
  static constexpr int NUMBER = 17;
  Level_17();

protected:
  void init() override;
};
