#pragma once
#include "engine/GameObject.h"

/// A star taken when the ball's artwork box overlaps it: frame 1 (`static`) rests, frames
/// 2..endFrame sparkle where the ball was, then it leaves. Subclasses give points and sound.
class Star : public GameObject {
public:
  Star(Level& level, display::ClipPtr clip);

  void Update() override;

  /// True only within the frame in which the star is collected.
  bool takenNow = false;
  /// The artwork frame on which the collected star disappears.
  int endFrame = 0;
};
