#pragma once
#include <numbers>

/// Artwork turns in degrees (clockwise, y down), Box2D in radians: the one conversion.
/// Multiplied then divided, in this order, so results stay bit for bit what replays expect.
constexpr double DegToRad(double degrees) { return degrees * std::numbers::pi / 180.0; }
constexpr double RadToDeg(double radians) { return radians * 180.0 / std::numbers::pi; }
