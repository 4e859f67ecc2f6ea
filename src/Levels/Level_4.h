#pragma once
#include "engine/Level.h"

class Lever;
class Platform;

/// Level 4 (artwork `aLevel_4`): the playground. Three swings on pivots (`swing1`..`swing3`),
/// a lift that runs up and down all the time (`plat1`) to a deck whose lever (`lever1`) sets
/// the bridge `plat2` shuttling over a pit, a fixed shelf (`stand1`) that only the box
/// (`box1`) brings within reach, spikes (`killer1`). No script.
class Level_4 final : public Level {
public:
  static constexpr int NUMBER = 4;
  static constexpr double SWING_DAMPING = 2;
  /// The lift's run (y of its centre) and the bridge's (x), level pixels; speeds px/s.
  static constexpr double LIFT_TOP = 32, LIFT_BOTTOM = 202, LIFT_SPEED = 75;
  static constexpr double BRIDGE_LEFT = 1694, BRIDGE_RIGHT = 1963, BRIDGE_SPEED = 75;

  Level_4();

  Lever* lever1 = nullptr;
  Platform* plat1 = nullptr;
  Platform* plat2 = nullptr;

protected:
  void init() override;
};
