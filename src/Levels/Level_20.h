#pragma once
#include "engine/Level.h"

/// Level 20 (artwork `aLevel_20`). First version: a short run over static ground
/// (`land1`, `land2`, ...) with stars, checkpoints and the exit; its set pieces come later.
class Level_20 final : public Level {
public:
  static constexpr int NUMBER = 20;
  /// Whether the opponent was beaten in this series of attempts.
  static bool killBlack;
  /// Clears the class-level state above at the end of a series of attempts.
  static void ClearSeriesFlags();

  Level_20();
  /// The level ends with its fight, not at an exit flag.
  IdleRules Idle() const override { return {.hasExit = false}; }

protected:
  void init() override;
};
