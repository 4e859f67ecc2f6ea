#pragma once
#include "display/DisplayObject.h"

#include <memory>
#include <vector>

namespace engine {

/// Linear tweens of a display object's x and y, timed on the game clock
/// (platform::Scheduler::Main().Now(), milliseconds). A new tween of an object replaces the
/// one still running on it. Positions are a function of time, so Advance() may run more than
/// once in a frame: Level::Update advances the game's tweens first thing, and the play screen
/// should also advance them once per frame while paused, so a glide in progress completes.
class Tween {
public:
  /// The game's tweens.
  static Tween& Main();

  /// Moves `target` from where it is now to (x, y) in `seconds`; 0 or less moves it at once.
  void To(const display::DisplayPtr& target, double x, double y, double seconds);
  /// Places every running tween's object for the current time; finished tweens end exactly
  /// on their targets and are dropped, as are tweens whose object is gone.
  void Advance();
  bool IsTweening(const display::DisplayObject* target) const;
  /// Stops the tween of `target`, leaving the object where it is.
  void Kill(const display::DisplayObject* target);
  void Clear();

private:
  struct Item {
    std::weak_ptr<display::DisplayObject> target;
    const display::DisplayObject* key;
    double fromX, fromY, toX, toY;
    double start, duration; // ms of game time
  };
  std::vector<Item> items;
};

} // namespace engine
