#pragma once
#include "engine/Level.h"

/// Level 11 (artwork `aLevel_11`). First version: a short run over static ground
/// (`land1`, `land2`, ...) with stars, checkpoints and the exit; its set pieces come later.
class Level_11 final : public Level {
public:
  static constexpr int NUMBER = 11;
  Level_11();

protected:
  void init() override;
};
