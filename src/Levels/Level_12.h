#pragma once
#include "engine/Level.h"

class Lever;
class Presser;

/// Level 12 (artwork `aLevel_12`): the harbour crane. The cabin (`cabine1`) runs along its
/// rail while the plate `presser1` is held; under it the magnet (`magnet1`) hangs on a rope
/// and slides only up and down. While the lever is on, the magnet welds to itself the first
/// steel box it touches and keeps it until the lever goes off; while `presser2` is held the
/// rope pays out until the magnet touches something (with a box: until the box rests), and
/// when it is let go the rope winds back in. The map holds the crane, its rope (`magnet1Rope`)
/// and slide (`magnet1Slide`); the script works the magnet.
class Level_12 final : public Level {
public:
  static constexpr int NUMBER = 12;
  /// The rope, level pixels: the longest it pays out to, the shortest it winds back to, and
  /// how far it pays out or winds in each frame.
  static constexpr double ROPE_LONGEST = 300, ROPE_SHORTEST = 44.1, ROPE_STEP = 1.5;
  /// Hanging free and tilted past this (degrees) the magnet turns back upright.
  static constexpr double UPRIGHT_DEG = 15;

  Level_12();
  void Update() override;

  b2Body* magnet1Body = nullptr;
  display::ClipPtr magnet1Clip;
  /// The rope from the cabin to the magnet (map object `magnet1Rope`).
  b2DistanceJoint* magnet1Joint = nullptr;
  /// Holds a box to the magnet; none while it holds nothing.
  b2Joint* magnet1WeldJoint = nullptr;
  Lever* lever1Object = nullptr;
  Presser* presser2Object = nullptr;

  /// The rope's length, level pixels.
  double RopeLength() const;

protected:
  void init() override;

private:
  void Upright();
  b2Body* HoldOrDrop();
  void Winch(b2Body* carried);
};
