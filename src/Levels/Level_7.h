#pragma once
#include "engine/Level.h"

/// Level 7 (artwork `aLevel_7`). First version: a short run over static ground
/// (`land1`, `land2`, ...) with stars, checkpoints and the exit; its set pieces come later.
class Level_7 final : public Level {
public:
  static constexpr int NUMBER = 7;
  Level_7();

protected:
  void init() override;
};
