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
/// wrecking ball and let the ball and the box through. The map builds it all; the script
/// drops the ball, sets the doors' speeds and keeps the deck on the truck.
class Level_15 final : public Level {
public:
  static constexpr int NUMBER = 15;
  /// Doors open at OPEN_SPEED while their plate is down and close at CLOSE_SPEED, px/s.
  static constexpr double OPEN_SPEED = 175;
  static constexpr double CLOSE_SPEED = 30;
  /// The deck is put back over the truck when the two drift further apart than this, px.
  static constexpr double DECK_SLACK = 2;

  Level_15();
  void Update() override;

  b2Body* nail1Body = nullptr;
  std::vector<b2Body*> rope; ///< the seven chain links, from the nail down
  Lever* lever1Object = nullptr;
  Presser* presser1Object = nullptr;
  Presser* presser2Object = nullptr;
  Platform* door1Object = nullptr;
  Platform* door2Object = nullptr;
  Platform* door3Object = nullptr;
  Platform* door4Object = nullptr;
  Platform* plat2Object = nullptr;
  b2Body* plat2Body = nullptr;
  b2Body* truck1Body = nullptr;
  b2Body* box1Body = nullptr;
  /// Holds the wrecking ball to the last link; none once the lever has dropped it.
  b2Joint* ball1Joint = nullptr;

protected:
  void init() override;

private:
  /// The deck and its coil follow the truck.
  void FollowTruck();
};
