#pragma once
#include "engine/Level.h"

/// Level 13 (artwork `aLevel_13`). First version: a short run over static ground
/// (`land1`, `land2`, ...) with stars, checkpoints and the exit; its set pieces come later.
class Level_13 final : public Level {
public:
  static constexpr int NUMBER = 13;
  Level_13();

protected:
  void init() override;
};
