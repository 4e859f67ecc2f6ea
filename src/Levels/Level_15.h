#pragma once
#include "engine/Level.h"

#include <vector>

class Lever;
class Platform;
class Presser;

/// Level 15 (artwork `aLevel_15`), the castle yard. Plate 1 on the first wall walk opens the
/// gatehouse doors; in the inner yard the spring cart, pushed from ward to ward, lifts the
/// ball to the keep; there the lever drops the wrecking ball from its chain into the pit of
/// plate 2, which holds the keep's doors open for good. The wards stop the cart and the
/// wrecking ball and let the ball and the box through.
class Level_15 final : public Level {
public:
  static constexpr int NUMBER = 15;
  /// Doors open at OPEN_SPEED while their plate is down and close at CLOSE_SPEED, px/s.
  static constexpr double OPEN_SPEED = 175;
  static constexpr double CLOSE_SPEED = 30;
  /// The spring deck's travel: up at DECK_TOP, down at DECK_BOTTOM (level px), speed px/s.
  static constexpr double DECK_TOP = 214;
  static constexpr double DECK_BOTTOM = 314;
  static constexpr double DECK_SPEED = 30;
  /// The deck is put back over the truck when the two drift further apart than this, px.
  static constexpr double DECK_SLACK = 2;
  /// The cart's brake, newtons: light while the ball or the box pushes the truck, hard
  /// otherwise, so that the cart stands where it was left.
  static constexpr double CART_BRAKE_PUSHED = 3;
  static constexpr double CART_BRAKE_FREE = 60;
  /// Filters: the ball and the box, the truck, the wards (category, mask).
  static constexpr int PASSER_CATEGORY = 1, PASSER_MASK = 0x000F;
  static constexpr int TRUCK_CATEGORY = 0x0011, TRUCK_MASK = 0x00FF;
  static constexpr int WARD_CATEGORY = 0x0010, WARD_MASK = 0x000F;

  Level_15();
  void Update() override;

  b2Body* nail1Body = nullptr;
  std::vector<b2Body*> rope; ///< the seven chain links, from the nail down
  Lever* lever1Object = nullptr;
  Presser* presser1Object = nullptr;
  Presser* presser2Object = nullptr;
  Presser* presser3Object = nullptr;
  Platform* door1Object = nullptr;
  Platform* door2Object = nullptr;
  Platform* door3Object = nullptr;
  Platform* door4Object = nullptr;
  Platform* plat2Object = nullptr;
  b2Body* plat2Body = nullptr;
  b2Body* truck1Body = nullptr;
  b2Body* ball1Body = nullptr;
  b2Body* box1Body = nullptr;
  b2Body* barrierABody = nullptr;
  b2Body* barrierBBody = nullptr;
  /// Holds the cart still unless something pushes it (see BrakeCart).
  b2FrictionJoint* cartBrake = nullptr;
  /// Holds the wrecking ball to the last link; none once the lever has dropped it.
  b2Joint* ball1Joint = nullptr;

protected:
  void init() override;

private:
  b2Body* Barrier(const char* name);
  /// The deck and its coil follow the truck.
  void FollowTruck();
  void BrakeCart();
};
