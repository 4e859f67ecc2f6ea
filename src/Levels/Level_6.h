#pragma once
#include "engine/Level.h"

/// Level 6 (artwork `aLevel_6`). First version: a short run over static ground
/// (`land1`, `land2`, ...) with stars, checkpoints and the exit; its set pieces come later.
class Level_6 final : public Level {
public:
  static constexpr int NUMBER = 6;
  Level_6();

protected:
  void init() override;
};
