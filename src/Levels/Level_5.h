#pragma once
#include "engine/Level.h"

#include <array>

class Lever;
class Platform;

/// Level 5 (artwork `aLevel_5`): the quarry. Two stone blocks hang on ropes (`box1` over the
/// rim, `box2` over the pool), a tunnel through a hump on each rim (`tunel1`, `tunel2`), two
/// lifts that answer their own lever in opposite senses (`lift1` goes down into the pit when
/// `lever1` is on, `lift2` comes up out of it when `lever2` is on), and three hammers that
/// stamp down through the pit floor `land2`, never through the ball. No script.
class Level_5 final : public Level {
public:
  static constexpr int NUMBER = 5;
  static constexpr double BOX_DAMPING = 1.5;
  /// A box's rope: its end on the box 25 px above the box's middle, its anchor 110 px above.
  static constexpr double ROPE_BOX_END = 25, ROPE_ANCHOR = 110;
  /// The lifts' run (y of the plank's middle), the hammers' stroke; speeds px/s.
  static constexpr double LIFT_TOP = 79, LIFT_BOTTOM = 375, LIFT_SPEED = 75;
  static constexpr double HAMMER_TOP = 155, HAMMER_BOTTOM = 232, HAMMER_SPEED = 150;

  Level_5();

  Lever* lever1 = nullptr;
  Lever* lever2 = nullptr;
  Platform* lift1 = nullptr;
  Platform* lift2 = nullptr;
  std::array<Platform*, 3> hammers{};
  std::array<b2Joint*, 2> ropes{};

protected:
  void init() override;
};
