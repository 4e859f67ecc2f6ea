#pragma once

/// The medium the player ball is in.
class PlayerCondition {
public:
  static constexpr int AIR = 0;   ///< no supporting contact
  static constexpr int LAND = 1;  ///< resting on or rolling over something below it
  static constexpr int WATER = 2; ///< inside a water area
};
