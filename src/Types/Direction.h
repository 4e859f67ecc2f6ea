#pragma once

/// Axis of a moving platform. Limits are level pixels (x or y) or degrees (ANGULAR).
class Direction {
public:
  static constexpr int HORISONTAL = 0;
  static constexpr int VERTICAL = 1;
  static constexpr int ANGULAR = 2;
};
