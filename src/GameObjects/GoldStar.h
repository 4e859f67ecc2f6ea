#pragma once
#include "GameObjects/Star.h"

/// A gold star: 50 points, "FxGoldStar", gone 18 frames after collection (frame 20).
class GoldStar final : public Star {
public:
  static constexpr int POINTS = 50;
  static constexpr int END_FRAME = 20;

  GoldStar(Level& level, display::ClipPtr clip);
  void Update() override;
};
