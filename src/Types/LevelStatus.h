#pragma once

/// State of one level instance; the numbers are part of the level-definition format.
class LevelStatus {
public:
  static constexpr int PLAY = 0; ///< being played, also while a win or loss delay runs
  static constexpr int WIN = 1;
  static constexpr int LOSE = 2;
};
