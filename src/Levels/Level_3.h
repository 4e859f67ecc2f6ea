#pragma once
#include "engine/Level.h"

/// Level 3 (artwork `aLevel_3`): the old mill. Two wooden gears (`gear1`, `gear2`) turn freely
/// on their pins over a pit; the box (`box1`) drops into the pit of the pressure plate
/// (`button1`) and holds it down, so the two bridge halves (`bridge1`, `bridge2`) swing down over
/// the stream (`water1`); the axe (`axe1`) swings on its pivot (`axeJoint`) with a deadly blade
/// (`blade1`) welded to it. Its map builds all of it. Its one script keeps the axe swinging: the
/// joints leak a little energy every swing, and an axe that came to rest would bar the way for good.
class Level_3 final : public Level {
public:
  static constexpr int NUMBER = 3;
  /// Within this angle of hanging straight down (radians) the axe is at the bottom of a swing.
  static constexpr double BOTTOM_ANGLE = 0.12;

  Level_3();
  void Update() override;

  b2Joint* axeJoint = nullptr;
  b2Body* axe1Body = nullptr;
  b2Body* blade1Body = nullptr;
  /// The axe's turning speed at the bottom of its first swing, rad/s; 0 until then.
  double axeSpeed = 0;

protected:
  void init() override;
};
