#pragma once
#include "engine/Level.h"

/// Level 14 (artwork `aLevel_14`). First version: a short run over static ground
/// (`land1`, `land2`, ...) with stars, checkpoints and the exit; its set pieces come later.
class Level_14 final : public Level {
public:
  static constexpr int NUMBER = 14;
  Level_14();

protected:
  void init() override;
};
