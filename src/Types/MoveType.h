#pragma once

/// Movement mode of a moving platform.
class MoveType {
public:
  static constexpr int ENGINE = 0; ///< shuttles between its two limits while switched on
  static constexpr int STATE = 1;  ///< goes to the limit of its on/off state and stays there
};
