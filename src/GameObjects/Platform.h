#pragma once
#include "engine/KindRegistry.h"
#include "engine/GamePhysicsObject.h"

#include <array>
#include <vector>

class Button;

/// A kinematic platform moving along x, along y or turning between `limits` (level px or
/// degrees), slowing near each end; driven by `button`'s state, else its own. Speeds px/s (°/s).
class Platform final : public GamePhysicsObject {
public:
  /// Its map kind: properties, defaults and how the map builds it.
  static engine::KindDecl Kind();
  static constexpr double MIN_SPEED_K = 0.2;
  static constexpr double RAMP = 50;         ///< pixels
  static constexpr double ANGULAR_RAMP = 5;  ///< degrees

  Platform(Level& level, display::ClipPtr clip, b2Body* body, int movetype, int direction,
           std::array<double, 2> limits, double speed, int way = 1, Button* button = nullptr);
  void Update() override;

  /// Sets the full speed and the ramp that follows from it. Writing `speed` directly works
  /// too: the ramp is worked out again from it at every use.
  void SetSpeed(double value);
  /// Signed speed at position `p` on the ramp; an ENGINE platform turns `way` round at an end.
  double CalcSpeed(double p);
  /// True starts every stopped wheel turning (`rotate`); false shows `stop` on every wheel.
  void RotateWheels(bool on);
  /// The position the platform moves by: the artwork's x, y, or rotation in degrees.
  double Position() const;

  int movetype;
  int direction;
  std::array<double, 2> limits;
  double speed = 0;
  double minSpeed = 0;
  double dDown = 0;
  double k = 0;
  int way;
  bool state = true;
  Button* button;
  std::vector<display::ClipPtr> wheels;

private:
  void Ramp();
  void SetVelocity(double v);
};
