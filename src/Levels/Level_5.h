#pragma once
#include "engine/Level.h"

/// Level 5 (artwork `aLevel_5`): the quarry. Two stone blocks hang on ropes (`box1` over the
/// rim, `box2` over the pool), a tunnel through a hump on each rim (`tunel1`, `tunel2`), two
/// lifts that answer their own lever in opposite senses (`lift1` goes down into the pit when
/// `lever1` is on, `lift2` comes up out of it when `lever2` is on), and three hammers that
/// stamp down through the pit floor `land2`, never through the ball. Its map is the whole level.
class Level_5 final : public Level {
public:
  static constexpr int NUMBER = 5;

  Level_5();
};
