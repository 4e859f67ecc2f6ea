#pragma once
#include "GameObjects/Star.h"

/// A silver star: 10 points, "FxSilverStar", gone 10 frames after collection (frame 12).
class SilverStar final : public Star {
public:
  static constexpr int POINTS = 10;
  static constexpr int END_FRAME = 12;

  SilverStar(Level& level, display::ClipPtr clip);
  void Update() override;
};
