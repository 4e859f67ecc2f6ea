#pragma once
#include "engine/Level.h"

class HideLand;
class Platform;
class Presser;

/// Level 9 (artwork `aLevel_9`), sky jumps over the valley and the mine cart. Two wooden
/// jumps throw the ball over a dip and over the valley; the mine cart (a truck on two free
/// wheels) carries it through the tunnel over the spike bed to the buffer; the plate calls the
/// lift down, and the lift takes the ball up to the tower of the third jump.
class Level_9 final : public Level {
public:
  static constexpr int NUMBER = 9;
  /// The lift's way: its origin's y while the plate is up, and while it is held down.
  static constexpr double LIFT_UP = -79.2;
  static constexpr double LIFT_DOWN = 330.8;
  static constexpr double LIFT_SPEED = 75;

  Level_9();

  Presser* presser1Object = nullptr;
  Platform* lift1Object = nullptr;
  b2Body* truck1Body = nullptr;
  HideLand* tunel1Object = nullptr;

protected:
  void init() override;
};
