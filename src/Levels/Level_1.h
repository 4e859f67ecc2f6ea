#pragma once
#include "engine/Level.h"

/// Level 1 (artwork `aLevel_1`): the first outing, two grass-topped hills (`land1`, `land2`)
/// and a light box (`box1`) to push and climb on. No joints, objects or script of its own.
class Level_1 final : public Level {
public:
  static constexpr int NUMBER = 1;
  /// The box: light, grippy, a little springy (density, friction, restitution).
  static constexpr double BOX_DENSITY = 0.2;
  static constexpr double BOX_FRICTION = 0.7;
  static constexpr double BOX_RESTITUTION = 0.2;

  Level_1();

protected:
  void init() override;
};
