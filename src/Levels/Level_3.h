#pragma once
#include "engine/Level.h"

/// Level 3 (artwork `aLevel_3`). First version: a short run over static ground
/// (`land1`, `land2`, ...) with stars, checkpoints and the exit; its set pieces come later.
class Level_3 final : public Level {
public:
  static constexpr int NUMBER = 3;
  Level_3();

protected:
  void init() override;
};
