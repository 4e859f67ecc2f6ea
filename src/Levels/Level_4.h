#pragma once
#include "engine/Level.h"

/// Level 4 (artwork `aLevel_4`). First version: a short run over static ground
/// (`land1`, `land2`, ...) with stars, checkpoints and the exit; its set pieces come later.
class Level_4 final : public Level {
public:
  static constexpr int NUMBER = 4;
  Level_4();

protected:
  void init() override;
};
