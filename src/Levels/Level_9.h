#pragma once
#include "engine/Level.h"

/// Level 9 (artwork `aLevel_9`). First version: a short run over static ground
/// (`land1`, `land2`, ...) with stars, checkpoints and the exit; its set pieces come later.
class Level_9 final : public Level {
public:
  static constexpr int NUMBER = 9;
  Level_9();

protected:
  void init() override;
};
