#pragma once
#include "engine/Level.h"

class Platform;

/// Level 10 (artwork `aLevel_10`): the sphinx and the pyramid, over the desert backdrop. The
/// lever (`lever1`) lowers the sphinx's tail (`tail1`) over the spike pit (`killer1`); the
/// passage under the sphinx (`tunel1`) fades its side while the ball is inside; a touch at the
/// beard (`beard1`) sounds once, swings the beard to 8° and makes the sphinx lower its raised
/// paw (`hand1`) over the chasm; on the pyramid the small stone ball (`ball1`) holds the plate
/// (`presser1`) that raises the door (`door1`) through the capstone.
class Level_10 final : public Level {
public:
  static constexpr int NUMBER = 10;
  /// The beard turns this fast once touched (rad/s: 30°/s) until it reaches BEARD_STOP degrees.
  static constexpr double BEARD_SPEED = 0.5235987755982988;
  static constexpr double BEARD_STOP = 8;

  Level_10();
  void Update() override;

  Platform* hand1Object = nullptr;
  b2Body* beard1Body = nullptr;
  bool beard1Touched = false;

protected:
  void init() override;
};
