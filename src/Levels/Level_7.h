#pragma once
#include "engine/Level.h"

class Lever;
class Water;

/// Level 7 (artwork `aLevel_7`), the dam: the lever on the upstream wall lets water into the
/// basin; it rises while the lever is on and sinks while it is off. The wooden ball floated
/// over the weir rolls onto the door over the shaft and cracks it; it rolls into the notch by
/// the shaft's far wall and holds the plate there down, and the plate slides the bridge out
/// over the gap in the tunnel. Before the dam: a springboard and two shuttles over spikes.
class Level_7 final : public Level {
public:
  static constexpr int NUMBER = 7;
  /// The water's surface travels between these heights (level px) while the lever is on / off.
  static constexpr double WATER_HIGH = 235;
  static constexpr double WATER_LOW = 372;
  static constexpr double WATER_STEP = 0.75; ///< px a frame
  /// The weld between the door halves breaks past this reaction force (N).
  static constexpr double DOOR_STRENGTH = 14;

  Level_7();
  void Update() override;

  /// The weld between the door halves; none once it broke.
  b2Joint* doorJoint = nullptr;
  Lever* lever1Object = nullptr;
  Water* water1Object = nullptr;

protected:
  void init() override;

private:
  /// Collision categories: the land, the only thing the broken halves meet (the map gives
  /// land1 this bit besides 1), and the halves.
  static constexpr int SHAFT = 0x8000;
  static constexpr int WRECKAGE = 0x4000;
  b2Body* door1 = nullptr;
  b2Body* door2 = nullptr;
  std::shared_ptr<display::Clip> flow; ///< the inflow, shown at "in" or "out"
};
