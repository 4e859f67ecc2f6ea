#pragma once
#include "engine/Level.h"

class Helicopter;
class Killer;

/// Level 18 (artwork `aLevel_18`): the mountain pass by helicopter. The ball boards the
/// helicopter parked on the first pad (`land1`), flies it over an ice spire (`killer1`) and
/// through the slot under the overhang (`land4`, icicles `killer2`), past the gates that the
/// lever (`lever1`) opens, and sets down on the second pad (`land3`); the lake (`water1`) ends
/// the flight. The view keeps y 0..420: the camera does not follow vertically. Its map is the
/// level; the script finds the helicopter and the two killers there by name.
class Level_18 final : public Level {
public:
  static constexpr int NUMBER = 18;
  /// Health taken from the helicopter per frame while its outline overlaps a killer.
  static constexpr double KILLER_DAMAGE = 7;

  Level_18();
  void Update() override;

  Helicopter* helicopter1Object = nullptr;
  Killer* killer1Object = nullptr;
  Killer* killer2Object = nullptr;

protected:
  void init() override;
};
