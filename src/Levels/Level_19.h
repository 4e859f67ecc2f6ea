#pragma once
#include "engine/Level.h"

/// Level 19 (artwork `aLevel_19`). First version: a short run over static ground
/// (`land1`, `land2`, ...) with stars, checkpoints and the exit; its set pieces come later.
class Level_19 final : public Level {
public:
  static constexpr int NUMBER = 19;
  /// Attempts begun at this level since the series started.
  static int launched;
  /// Clears the class-level state above at the end of a series of attempts.
  static void ClearSeriesFlags();

  Level_19();
  /// The killer rolls once its countdown ends, whether the ball moves or not.
  IdleRules Idle() const override { return {.ballSurvives = false}; }

protected:
  void init() override;
};
