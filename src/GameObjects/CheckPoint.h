#pragma once
#include "engine/GameObject.h"

/// A checkpoint flag: the ball's artwork touching it raises the flag (from `Off` to frame 20)
/// and Level::checkPoint to `number`, never lowering it.
class CheckPoint final : public GameObject {
public:
  static constexpr int RAISED_FRAME = 20;

  CheckPoint(Level& level, display::ClipPtr clip, int number);
  void Update() override;

  /// The checkpoint's number, from 1 (the digits of its artwork name).
  int number;
};
