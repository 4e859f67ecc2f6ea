#pragma once
#include <array>

/// Material identifiers and their fixture parameters. `params[id]` holds density (per square
/// metre, 30 px to the metre), friction and restitution, in that order.
class Materials {
public:
  static constexpr int NONE = 0;
  static constexpr int SENSOR = 1;
  static constexpr int PLAYER = 2;
  static constexpr int GROUND = 3;
  static constexpr int STEEL = 4;
  static constexpr int WOOD = 5;
  static constexpr int STONE = 6;

  static constexpr std::array<std::array<double, 3>, 7> params = {{
      {0, 0, 0},   // NONE
      {1, 0, 0},   // SENSOR
      {1, 1, 0},   // PLAYER
      {0, 0.4, 0}, // GROUND
      {3, 0.2, 0}, // STEEL
      {1, 0.4, 0}, // WOOD
      {2, 0.4, 0}, // STONE
  }};
};
