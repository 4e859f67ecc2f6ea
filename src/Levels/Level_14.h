#pragma once
#include "engine/Level.h"

#include <array>
#include <memory>

class HideLand;
class LinearSpring;
class Platform;
class Presser;
class SoundChannel;

/// Level 14 (artwork `aLevel_14`): the farm. The seesaw (`plat1` on `triangle1`) over the pit,
/// held down at its far end by the heavy ball (`ball1`); the lift (`lift1`) that rises to the
/// hayloft (`plat2`) while its plate (`presser1`, riding on the deck) is held; the tunnel
/// through the haystack (`tunel1`); nine plate springs (`jump1`..`jump9`); and the pig (`svin`),
/// who grunts when the ball touches him, one grunt at a time.
class Level_14 final : public Level {
public:
  static constexpr int NUMBER = 14;
  static constexpr double HEAVY_DENSITY = 3;
  static constexpr double HEAVY_FRICTION = 0.4;
  /// The lift's stops (its y, level pixels: up at the loft, down by the ramp) and speed.
  static constexpr double LIFT_HIGH = -8;
  static constexpr double LIFT_LOW = 298;
  static constexpr double LIFT_SPEED = 75;

  Level_14();
  void Update() override;

  b2Body* svinBody = nullptr;
  /// The grunt that is playing; empty when none.
  std::shared_ptr<SoundChannel> busekChannel;

  Presser* presser1 = nullptr;
  Platform* lift1 = nullptr;
  HideLand* tunel1 = nullptr;
  std::array<LinearSpring*, 9> jumps{};
  b2Joint* seesawJoint = nullptr;
  b2Body* plankBody = nullptr;
  b2Body* triangleBody = nullptr;
  b2Body* heavyBody = nullptr;

protected:
  void init() override;
};
