#pragma once
#include "engine/Avatar.h"
#include "Types/PlayerCondition.h"
#include "display/Geometry.h"
#include "platform/Scheduler.h"

#include <box2d/box2d.h>

#include <array>
#include <optional>

class Water;

/// The player's ball: a dynamic circle of 27.3 px steered by changing its velocity once per
/// frame from the held keys (or a script's intents) and from where it is: air, ground, water.
/// Level pixels, y down; velocities in metres per second, changes applied once per frame.
class Player : public Avatar {
public:
  /// The ball rolls; the climber (a level's choice, object class "Climber") never turns,
  /// faces the way it goes and has its own death.
  enum class Look { Ball, Climber };

  static constexpr double RADIUS = 13.65;
  static constexpr int HIT_NUMBER = 16;
  static constexpr double AIR_AX = 0.4;
  static constexpr double AIR_MAX_VX = 5;
  static constexpr double AIR_AY = 0.15;
  static constexpr double LAND_AX = 0.8;
  static constexpr double LAND_MAX_VX = 6.5;
  static constexpr double LAND_AY = 7.75;
  static constexpr double LAND_MAX_VY = 10.5;
  static constexpr double LAND_SLOW_K = 0.925;
  static constexpr double LAND_STOP_K = 0.8;
  static constexpr double WATER_AX = 0.8;
  static constexpr double WATER_MAX_VX = 4;
  static constexpr double WATER_FY = 23;
  static constexpr double JUMP_COOLDOWN_MS = 500;

  /// Builds the ball's body on `clip` (the artwork's origin is the centre) through the level.
  Player(Level& level, display::ClipPtr clip, Look look = Look::Ball);
  /// Whether its death plays the death cry (an opponent's does not).
  bool cries = true;

  /// Clip follows body, then Condition(), then Control().
  void Update() override;
  /// Senses ground, crushing, health and falling.
  void Condition();
  /// Turns keys and intents into velocity changes; clears the intents.
  void Control();
  /// Kills the ball: no control, body out of the world. Safe to call again.
  void Kill();
  /// Whether one of the 16 outline points lies inside `target`'s artwork (its drawn shape
  /// with `shapeFlag`, else its bounding box).
  bool HitTest(const GameObject& target, bool shapeFlag = true) const;
  /// Whether a contact seen at `degrees` from the centre (atan2 of y down, 90 straight below)
  /// is ground: within 75 degrees of straight down, exclusive.
  static bool IsGroundAngle(double degrees);

  // ---- state ----

  Player* AsPlayer() override { return this; }

  const Look look;
  int condition = PlayerCondition::AIR;
  /// This frame, a contact lies under the ball.
  bool land = false;
  /// Ground normal chosen this frame, pointing from the ground toward the ball.
  std::optional<b2Vec2> normal;
  /// The last water the ball entered; never cleared during the ball's life.
  Water* water = nullptr;
  double health = 100;
  /// Steering intents of the current frame; set by keys or scripts, cleared by Control().
  bool Left = false;
  bool Right = false;
  bool Up = false;
  bool Down = false;
  /// Outline offsets from the centre (pixels), for HitTest; they don't turn with the ball.
  std::array<display::Point, HIT_NUMBER> hitPoints;
  platform::Timer jumpTimer;

private:
  static b2Body* MakeBody(Level& level, const display::ClipPtr& clip, Look look);
};
