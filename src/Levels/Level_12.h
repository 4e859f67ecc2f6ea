#pragma once
#include "engine/Level.h"

/// Level 12 (artwork `aLevel_12`). First version: a short run over static ground
/// (`land1`, `land2`, ...) with stars, checkpoints and the exit; its set pieces come later.
class Level_12 final : public Level {
public:
  static constexpr int NUMBER = 12;
  Level_12();

protected:
  void init() override;
};
