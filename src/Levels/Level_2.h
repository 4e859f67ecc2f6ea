#pragma once
#include "engine/Level.h"

class HideLand;
class Killer;
class Platform;

/// Level 2 (artwork `aLevel_2`): the hills with the first killer and the first tunnel.
/// The spikes (`killer1`) wait in a trough just after the start; the hill over the tunnel
/// (`land2`) hides a passage whose cover (`tunel1`) fades while the ball is inside; a wooden
/// shuttle (`plat1`) carries the ball over the gap; the balk (`balk1`) is pushed against the
/// high step to climb it. No joints or script.
class Level_2 final : public Level {
public:
  static constexpr int NUMBER = 2;
  /// The balk: heavy, slippery, a little springy (density, friction, restitution).
  static constexpr double BALK_DENSITY = 0.7;
  static constexpr double BALK_FRICTION = 0.3;
  static constexpr double BALK_RESTITUTION = 0.2;
  /// The shuttle's run: its centre's x, level pixels, and its speed, px/s.
  static constexpr double SHUTTLE_LOW = 1377;
  static constexpr double SHUTTLE_HIGH = 1720;
  static constexpr double SHUTTLE_SPEED = 100;

  Level_2();

  Killer* killer1 = nullptr;
  Platform* plat1 = nullptr;
  HideLand* tunel1 = nullptr;

protected:
  void init() override;
};
