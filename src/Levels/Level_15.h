#pragma once
#include "engine/Level.h"

/// Level 15 (artwork `aLevel_15`). First version: a short run over static ground
/// (`land1`, `land2`, ...) with stars, checkpoints and the exit; its set pieces come later.
class Level_15 final : public Level {
public:
  static constexpr int NUMBER = 15;
  Level_15();

protected:
  void init() override;
};
