#pragma once
#include "engine/KindRegistry.h"
#include "engine/GamePhysicsObject.h"
#include "platform/Scheduler.h"

#include <box2d/box2d.h>

#include <array>
#include <memory>
#include <vector>

class SoundChannel;

/// The helicopter the ball can ride: a dynamic hull with a cabin and skids sensors and a door
/// welded on. Parked on a landing pad with its door open, it shuts the ball in when the ball's
/// centre enters the cabin; the keys then fly it (Up lifts, Left and Right push and tilt, Left
/// harder than Right); landing on a pad lets the ball out again. It crashes once `health`, which
/// the level lowers, drops below 0. Water or a crash lose the level 2.5 s later unless it is won.
/// Artwork pixels in its own frame facing right, origin in the middle; velocities in m/s,
/// changed once per frame.
class Helicopter final : public GamePhysicsObject {
public:
  /// Its map kind: properties, defaults and how the map builds it.
  static engine::KindDecl Kind();
  /// The map kind of its landing pads, which it fills `airStops` with.
  static engine::KindDecl PadKind();
  static constexpr double AX = 0.45;
  static constexpr double MAX_VX = 4.5;
  static constexpr double AY = 0.7;
  static constexpr double MAX_VY = 5;
  static constexpr double AA = 0.05;
  static constexpr double MAX_VA = 0.2;
  static constexpr double SLOW_K = 0.925;
  static constexpr double STOP_K = 0.8;
  static constexpr double LEVELLING_K = 0.3; ///< spin taken off per radian of tilt, per frame
  static constexpr double LOSE_DELAY_MS = 2500;
  static constexpr int HIT_NUMBER = 62;

  /// Builds hull, sensors, door and weld on `clip` (an `aHelicopter`), then parks: door open,
  /// rotors at rest, the ball in control.
  Helicopter(Level& level, display::ClipPtr clip);

  /// On: the keys fly it and the door shuts the ball in. Off: the door opens and the ball steers
  /// again. `sound` plays "FxHelClose" / "FxHelOpen". On does nothing once crashed.
  void Turn(bool on, bool sound = true);
  /// Crashes: the ball gets its control back, the hull leaves the world, `kill` shows, the level
  /// is lost 2.5 s later. A second call does nothing.
  void Kill();
  /// Whether a point of the outline, at the helicopter's current place (not turned with it),
  /// lies inside `target`'s artwork (its shape with `shapeFlag`, else its box).
  bool HitTest(const GameObject& target, bool shapeFlag = true) const;
  void Update() override;

  // ---- state ----

  bool control = false;
  bool live = true;
  double health = 100;
  /// The cabin sensor: its convex pieces on the hull.
  std::vector<b2Fixture*> sensor;
  /// The skids sensor on the hull.
  b2Fixture* foot = nullptr;
  b2Body* door = nullptr;
  /// The landing pads (sensor fixtures of the terrain), as the map's pads add them.
  std::vector<b2Fixture*> airStops;
  /// The ball's centre lies in the cabin / the skids touch a pad, as of the last update.
  bool pih = false;
  bool hos = false;
  /// Keys as of the last flying update; Left and Right only count off the pads.
  bool Left = false, Right = false, Up = false;
  /// Edges found in the current update.
  bool LeftPress = false, RightPress = false, UpPress = false;
  bool LeftRelease = false, RightRelease = false, UpRelease = false;
  /// The rotor sound while it plays.
  std::shared_ptr<SoundChannel> channel;
  platform::Timer loseTimer;
  /// Outline offsets from the origin, pixels.
  std::array<display::Point, HIT_NUMBER> hitPoints;

private:
  static b2Body* MakeHull(Level& level, const display::ClipPtr& clip);
  display::Clip* Part(const char* name) const;
  void Fly();
  void StopRotorSound();
};
