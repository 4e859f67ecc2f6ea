#pragma once
#include "engine/Level.h"

class Platform;
class Presser;

/// Level 6 (artwork `aLevel_6`), the docks: a lift and a pan hung from one pulley. The plate
/// on the lift slides the loft's hatch away; the steel ball on it rolls down the chute into
/// the pan, which sinks and hauls the lift up to the upper quay. Then a basin with floating
/// crates, a spike pit and the boat shed's tunnel (which never fades).
class Level_6 final : public Level {
public:
  static constexpr int NUMBER = 6;
  /// The hatch slides out at its map speed while the plate is down and back at BACK_SPEED.
  static constexpr double BACK_SPEED = 17.5;
  /// The wheels turn while the lift moves faster than this, m/s.
  static constexpr double WHEEL_SPEED = 0.01;

  Level_6();
  void Update() override;

  Presser* presser1Object = nullptr;
  Platform* plat1Object = nullptr;
  b2Body* plat4Body = nullptr;
  /// The hatch's speed out, from the map.
  double outSpeed = 0;

protected:
  void init() override;
};
