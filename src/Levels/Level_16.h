#pragma once
#include "engine/Level.h"

/// Level 16 (artwork `aLevel_16`). First version: a short run over static ground
/// (`land1`, `land2`, ...) with stars, checkpoints and the exit; its set pieces come later.
class Level_16 final : public Level {
public:
  static constexpr int NUMBER = 16;
  Level_16();
  /// The ball here jumps by itself.
  IdleRules Idle() const override { return {.ballRests = false}; }

protected:
  void init() override;
};
