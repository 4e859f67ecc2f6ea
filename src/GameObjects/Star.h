#pragma once
#include "GameObjects/GameObject.h"

/// A star to collect: scored when the ball's artwork box overlaps the star's. Frame 1
/// (`static`) is the resting star; frames 2..endFrame play the collect animation where the
/// ball was, and the star leaves the level on endFrame. Subclasses give points and sound.
class Star : public GameObject {
public:
  Star(Level& level, display::ClipPtr clip);

  void Update() override;

  /// True only within the frame in which the star is collected.
  bool takenNow = false;
  /// The artwork frame on which the collected star disappears.
  int endFrame = 0;
};
