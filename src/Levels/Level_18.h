#pragma once
#include "engine/Level.h"

/// Level 18 (artwork `aLevel_18`). First version: a short run over static ground
/// (`land1`, `land2`, ...) with stars, checkpoints and the exit; its set pieces come later.
class Level_18 final : public Level {
public:
  static constexpr int NUMBER = 18;
  Level_18();

protected:
  void init() override;
};
