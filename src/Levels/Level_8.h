#pragma once
#include "engine/Level.h"

/// Level 8 (artwork `aLevel_8`). First version: a short run over static ground
/// (`land1`, `land2`, ...) with stars, checkpoints and the exit; its set pieces come later.
class Level_8 final : public Level {
public:
  static constexpr int NUMBER = 8;
  /// Whether each of the three gold stars was taken in this series of attempts.
  static bool s1, s2, s3;
  /// Clears the class-level state above at the end of a series of attempts.
  static void ClearSeriesFlags();

  Level_8();

protected:
  void init() override;
};
