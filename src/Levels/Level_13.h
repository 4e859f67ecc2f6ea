#pragma once
#include "engine/Level.h"

class Platform;

/// Level 13 (artwork `aLevel_13`): the press works. Two steel presses (`press1`, `press2`) close
/// on each other once at the start of a series of attempts with "FxPress", open again and
/// stop at their outer ends; from checkpoint 1 on they stand still and silent where they were
/// placed. The pins on their faces (`pin1`–`pin4`) follow them. Three platforms go up and down
/// over a pit of spikes, loose planks lie over the drains, and the exit flag (`exit`) is welded
/// to a plank (`exitPlat`) that tips freely on its pivot. The map holds all of it; the class
/// keeps the presses' rule for the series and the script that stops them and moves the pins.
class Level_13 final : public Level {
public:
  static constexpr int NUMBER = 13;
  /// A press whose clip passes this x on its way out has come to its outer end.
  static constexpr double PRESS1_STOP = 103.5, PRESS2_STOP = 334.5;
  /// The pins stand this far in front of their press's face.
  static constexpr double PIN_OFFSET = 9;

  Level_13();
  void Update() override;

  Platform* press1Object = nullptr;
  Platform* press2Object = nullptr;

protected:
  void init() override;

private:
  display::ClipPtr press1Clip, press2Clip;
  display::ClipPtr pins[4];
};
