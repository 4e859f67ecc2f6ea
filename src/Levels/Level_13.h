#pragma once
#include "engine/Level.h"

class HideLand;
class Killer;
class LinearSpring;
class Platform;

/// Level 13 (artwork `aLevel_13`): the press works. Two steel presses (`press1`, `press2`) close
/// on each other once at the start of a series of attempts with "FxPress", open again and
/// stop at their outer ends; from checkpoint 1 on they stand still and silent where they were
/// placed. The pins on their faces (`pin1`–`pin4`) follow them. Three platforms go up and down
/// over a pit of spikes, loose planks lie over the drains, and the exit flag (`exit`) is welded
/// to a plank (`exitPlat`) that tips freely on its pivot.
class Level_13 final : public Level {
public:
  static constexpr int NUMBER = 13;
  static constexpr double PRESS1_LOW = 103, PRESS1_HIGH = 209;
  static constexpr double PRESS2_LOW = 229, PRESS2_HIGH = 335;
  static constexpr double PRESS_SPEED = 27;
  /// A press whose clip passes this x on its way out has come to its outer end.
  static constexpr double PRESS1_STOP = 103.5, PRESS2_STOP = 334.5;
  /// The pins stand this far in front of their press's face.
  static constexpr double PIN_OFFSET = 9;
  static constexpr double PLAT_LOW = 55, PLAT_HIGH = 165, PLAT_SPEED = 60;

  Level_13();
  void Update() override;

  Platform* press1Object = nullptr;
  Platform* press2Object = nullptr;
  Platform* plat1Object = nullptr;
  Platform* plat2Object = nullptr;
  Platform* plat3Object = nullptr;
  LinearSpring* jumper1Object = nullptr;
  LinearSpring* jumper2Object = nullptr;
  Killer* killer1Object = nullptr;
  HideLand* tunel1Object = nullptr;
  b2Body* exitPlatBody = nullptr;
  b2Body* exitBody = nullptr;
  b2Joint* exitWeldJoint = nullptr;
  b2Joint* exitPivotJoint = nullptr;

protected:
  void init() override;

private:
  display::ClipPtr press1Clip, press2Clip;
  display::ClipPtr pins[4];
};
