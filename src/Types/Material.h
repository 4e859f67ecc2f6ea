#pragma once

/// Fixture parameters as the construction calls take them: either a material identifier of
/// `Materials` (`3`, `Materials::WOOD`) or a literal triple `{density, friction, restitution}`.
struct Material {
  double density = 0;
  double friction = 0;
  double restitution = 0;

  /// An identifier of `Materials`; an unknown one is a programmer error (asserts, gives NONE).
  Material(int id);
  Material(double density, double friction, double restitution)
    : density(density), friction(friction), restitution(restitution)
  {
  }

  bool operator==(const Material&) const = default;
};
